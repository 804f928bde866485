#pragma once

#include "engine/scene/Sprite.h"

namespace daytrip::liner {

/// The wedge of light that turns on a radar, and makes each contact flash as it passes.
class RadarSweep : public Sprite {
public:
    explicit RadarSweep(Color color);

    /// Adds contacts at these points of the disc, which is the sweep's parent.
    void loadDot(std::initializer_list<Point> posTb);

    bool _isOpen = false;  ///< While off, it fades out and turns on unseen.

private:
    struct Contact {
        Ref<Sprite> sprite;
        double _angle = 0;  ///< Its bearing, clockwise from up.
    };

    void tick();

    std::vector<Contact> _dotTb;
    double _time = 0;
    double _aNum = 0;
};

}  // namespace daytrip::liner
