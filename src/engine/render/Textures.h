#pragma once

#include <vector>

#include "engine/render/Atlas.h"

namespace daytrip {

/// The graphics context's textures, kept as an atlas plans them.
class Textures {
public:
    Textures() = default;
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    /// Makes, fills and frees textures until they match the plan.
    void follow(Atlas& atlas);
    void bind(int texture) const;
    /// The same, sampling the nearest texel, or filtering between texels.
    void bind(int texture, bool nearest);

private:
    struct Made {
        unsigned name = 0;
        unsigned serial = 0;
        bool nearest = false;
    };

    static void make(Made& made, const Atlas::Texture& plan);
    void copy(const Atlas::Copy& copy);

    std::vector<Made> _made;
    std::vector<Pixel> _scratch;
};

}  // namespace daytrip
