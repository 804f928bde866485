#pragma once

#include <map>

#include "engine/audio/SoundHandle.h"
#include "host/world/StaticNode.h"

namespace daytrip {

/// Something with a tap: a stream that starts and stops, fills cups, and lets things drift.
class S_baseSink : public StaticNode {
public:
    explicit S_baseSink(const Params& params);

    virtual void waterFlowsOut() = 0;
    virtual void stopWater() = 0;
    /// After `seconds`, lets standing water rise at `_wavePos`.
    virtual void loadWave(double seconds);

    Ref<Item> _tap;  ///< Its `_status` is 2 while the water runs.
    bool _isOpen = false;

protected:
    struct Wave {
        Ref<Sprite> sprite;
        double _offY = 0;  ///< Its height factor.
    };

    /// Whether something that stands at this point of the sink is in the water.
    virtual bool isInWater(Point pos) const = 0;
    virtual void playWaterSound();
    void stopWaterSound();
    void cupFullWater();
    /// Shows `_water` and plays the frames of `_streamFrames`: 1 to 3 once, then 3 to 10 for ever.
    void startStream();
    /// Plays frames 10 to 12, hides the stream and calls back.
    void endStream(std::function<void()> done = [] {});
    /// Lets all that is in the water drift, now and until `stopFloat`.
    void nodeFloating();
    void stopFloat();
    /// One short drift that ends where it began; neighbours drift opposite ways.
    void nodeFloatingAct(int index, Movable& node);

    Ref<Sprite> _water;
    std::string _streamFrames;
    std::string _waveImg;
    Point _wavePos;
    std::vector<Wave> _waves;
    SoundHandle _waterSound;

private:
    ActionHandle _floatAct;
    std::map<std::uint64_t, ActionHandle> _moveAct;  ///< By node id.
};

}  // namespace daytrip
