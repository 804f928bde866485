#pragma once

#include <span>

#include "host/world/BaseMainLayer.h"

namespace daytrip {

/// The main layer of a place whose night is a row of starry tiles over the sky and, in some, a
/// dimming of the whole screen. Both fade in 1.5 s.
class ParkLayer : public BaseMainLayer {
public:
    void toNight() override;
    void toDay() override;

    std::vector<Ref<Sprite>> _nightBg;
    Ref<Node> _nightMask;

protected:
    /// One tile every 1024 from x 0, standing at each of the heights.
    void loadNightTiles(double z, const std::vector<double>& heights);
    void loadNightMask();

private:
    void fadeNight(double share);
};

}  // namespace daytrip
