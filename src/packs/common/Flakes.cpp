#include "packs/common/Flakes.h"

#include <algorithm>

#include "host/Kit.h"

namespace daytrip {
namespace {

void snowFloat(Node& flake, int dir) {
    const int distance = RD::number(0, 15);
    // A sway of no length still takes a step, so that it cannot call itself without end.
    const double seconds = std::max(distance / 10.0, kStepSeconds);
    flake.line({
        easing(Ease::SineInOut, moveBy(seconds, {distance * dir, 0})),
        fn([&flake, dir] { snowFloat(flake, -dir); }),
    });
}

}  // namespace

void letFlakeFall(Node& flake, int dir, double fall, double seconds) {
    flake.line({
        together({moveBy(seconds, {0, -fall}), rotateBy(seconds, dir * RD::number(90, 180))}),
        fn([&flake] {
            flake.stopAllActions().line({fadeOut(0.5), removeSelf()});
        }),
    });
    snowFloat(flake, -dir);
}

}  // namespace daytrip
