#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

/// A figure that spits a jet of water from a working mouth. Its sound is one of the main layer's
/// `_waterSounds`.
class Spouter : public StaticNode {
public:
    /// True while the jet starts or dies away.
    bool _isAction = false;

protected:
    /// The jet's frames: four as it opens, then `eachPhase` that repeat and as many as it closes.
    Spouter(const Params& params, std::string_view jetFrames, int eachPhase);

    /// Adds the hidden jet by its upper right corner.
    void loadWater(Point corner, double scale, double z);
    void openWater();
    void closeWater();
    void mouthAction();
    void stopMouthAction();
    /// Plays an effect that is heard from where the figure stands.
    SoundHandle playHere(SoundId id) const;

    Ref<Sprite> _mouth;
    Ref<Sprite> _water;

private:
    Step frames(int first, int count) const;

    std::string_view _jetFrames;
    int _eachPhase;
    ActionHandle _mouthAction;
    SoundHandle _waterSound;
};

}  // namespace daytrip::parkwater
