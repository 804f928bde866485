/*
 * Sends the boomerang round an oval and then drops it on its target. Touches are ignored from the
 * start of the flight until `hit`.
 */
#include "host/item/Boomerang.h"

#include "host/Kit.h"
#include "host/item/Partners.h"

namespace daytrip {

namespace {

constexpr SoundId kWhirlSound{26110008};
constexpr double kFlightSeconds = 1.6;
constexpr double kSpin = 5 * 360;
constexpr Size kRound{220, 60};

}  // namespace

void Boomerang::flyAct(Item& target) {
    _ignoreTouch = true;
    soundEffect::playEffectsfx(kWhirlSound);
    // The centre is 220 to the left: from (300, 100) it is (80, 100).
    const Point middle = point() - Point{kRound.width, 0};
    line({
        together({moveOval(kFlightSeconds, middle, kRound.width, kRound.height, true, 0),
                  rotateBy(kFlightSeconds, kSpin)}),
        fn([this, target = ref(target)] { hit(target); }),
    });
}

void Boomerang::hit(const Ref<Item>& target) {
    if (auto* board = target ? target->as<BoomerangTarget>() : nullptr) {
        board->rightAct();
    }
    _ignoreTouch = false;
    // Picked up and placed by code, with the target preset as the node to judge it. Without a
    // target only `rightAct` is left out.
    MivoTool::pickNode(*this);
    _judgeNode = target;
    placeStaticNode();
}

}  // namespace daytrip
