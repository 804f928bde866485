#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Chained.h"

namespace daytrip {

class Picture;
struct ParticleEffect;

/// An emitter of the effect "particles/<name>.json", running from the start. Scaling, mirroring,
/// turning, tinting or fading the node does the same to the effect. A one-shot effect removes its
/// node when it has played out. The emitter uses the node's per-frame callback.
class Particles : public Chained<Particles> {
public:
    enum class PositionType {
        Follow,  ///< Particles move with the emitter; the default, except for trails.
        Free,    ///< Particles stay where they appeared.
    };

    explicit Particles(std::string_view name);
    ~Particles() override;

    const std::string& effectName() const { return _name; }
    /// Emits no more; the particles that are out live on, and the node stays.
    Particles& stopSystem();
    /// Emits again from the beginning.
    Particles& resetSystem();
    /// Whether it is emitting.
    bool isActive() const { return _active; }
    int particleCount() const;

    /// Another picture for the effect's first kind of particle.
    Particles& setTexture(std::string_view path);
    const std::string& texturePath() const;
    Particles& setPositionType(PositionType type);
    PositionType positionType() const { return _positionType; }
    /// The node, such as a scrolling world, in which free particles stay put; the screen at first.
    Particles& setFreeSpace(Node& space);
    /// False keeps the node of a one-shot effect, to be restarted.
    Particles& setAutoRemove(bool removes);

protected:
    void draw(DrawList& list, const Affine& toScreen, double alpha) override;

private:
    struct Swarm;

    void advance(double seconds);
    void emit(double seconds);
    Affine freeSpaceToScreen() const;

    std::string _name;
    const ParticleEffect& _effect;
    std::vector<Swarm> _swarms;
    Ref<Node> _freeSpace;
    PositionType _positionType;
    double _clock = 0;
    double _emittedFor = 0;
    bool _active = false;
    bool _stoppedByHand = false;
    bool _autoRemove = true;
};

}  // namespace daytrip
