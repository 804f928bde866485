#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace daytrip {

/// A small lamp of a ride or a sign. The effects below time themselves by actions on the lamps, so
/// stopping a lamp's actions takes it out of them.
class Bulb : public Sprite {
public:
    using Sprite::Sprite;

    /// `seconds` is how long the change may take.
    virtual void openLight(double seconds = 0) = 0;
    virtual void closeLight(double seconds = 0) = 0;
};

using Bulbs = std::vector<Ref<Bulb>>;

namespace Tool {

/// Odd and even lamps light in turn, for ever or for three rounds, after `wait` seconds.
void lightTwinkEffect(const Bulbs& lamps, bool forever = true, double wait = 0);

struct Chase {
    int first = 1;      ///< The lamp it starts at, counted from 1.
    int direction = 1;  ///< 1 or -1.
    int rounds = kForever;
    std::function<void()> onFinish;
};
/// A light runs along the lamps.
void lightRoundEffect(const Bulbs& lamps, const Chase& chase);

}  // namespace Tool

namespace actionFn {

/// Lamps that light group by group. Group g (from 1) shows `imgPath` + (g + 1) + ".png" when lit.
struct Marquee {
    struct Lamp {
        Ref<Sprite> sprite;
        int _tag = 1;  ///< Its group.
    };

    std::vector<Lamp> nodeTab;
    std::string imgPath;
    std::string offImg;
    int tagCount = 1;
    double speed = 1;  ///< Seconds for one round of all groups.
};
void lampTurnOn(const Marquee& marquee);
void lampTurnOff(const Marquee& marquee);

}  // namespace actionFn
}  // namespace daytrip
