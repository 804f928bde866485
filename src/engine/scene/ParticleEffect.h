#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace daytrip {

class Files;
class Value;

/// A particle effect as "particles/<name>.json" describes it; the keys are the members' names.
/// Lengths are game units, times seconds, and angles degrees anticlockwise from +x.
struct ParticleEffect {
    /// A number, or `[low, high]` for one that each particle draws.
    struct Range {
        double low = 0;
        double high = 0;
    };

    /// One kind of particle.
    struct Layer {
        std::string texture;
        int burst = 0;    ///< How many appear at the start.
        double rate = 0;  ///< How many follow each second.
        Range life{1, 1};
        Point offset;  ///< The middle of the box they start in.
        Size area;
        Range angle{0, 360};
        Range speed;
        Point gravity;
        double drag = 0;     ///< How quickly the starting speed is lost, per second.
        double sway = 0;     ///< How far they swing from side to side.
        Range size{20, 20};  ///< The picture's width.
        double grow = 1;     ///< The size at the end over that at the start.
        Range tilt;
        Range spin;
        bool align = false;  ///< Whether the picture's +x points the way they fly.
        std::vector<Color> colors{kWhite};
        double opacity = 1;
        double fadeIn = 0.1;  ///< Shares of the life.
        double fadeOut = 0.4;
        double glow = 0;  ///< From 0, covering what is behind, to 1, only adding light.
    };

    /// How long particles keep coming. An effect without one lasts until it is stopped.
    double duration = 0;
    bool lasting = false;
    /// Whether particles stay where they appeared when the emitter moves on.
    bool trail = false;
    std::vector<Layer> layers;

    static ParticleEffect from(const Value& data);
};

/// The effects that have been read, by name.
class ParticleEffects {
public:
    explicit ParticleEffects(Files& files) : _files(files) {}

    /// A missing effect shows nothing and ends at once; a damaged one throws.
    const ParticleEffect& get(std::string_view name);

private:
    Files& _files;
    std::map<std::string, ParticleEffect, std::less<>> _byName;
};

}  // namespace daytrip
