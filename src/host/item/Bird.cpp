/*
 * Flies a bird in to a place or away for good, flapping as it goes. Both flights begin with
 * `takeOff`, which takes the bird out of the saved data and out of reach. Only an arrival ends in
 * `settleDown`, which undoes this.
 */
#include "host/item/Bird.h"

#include "host/Kit.h"
#include "host/item/Partners.h"

namespace daytrip {

namespace {

constexpr int kWingsUp = 3;
constexpr int kWingsDown = 4;
constexpr double kFlapSeconds = 0.12;
constexpr double kFlightSeconds = 3;
constexpr Point kAway{-320, 520};

}  // namespace

void Bird::loadOther() {
    Pet::loadOther();
    for (Node* node : MivoTool::mainLayer().subtree()) {
        if (auto* perch = node->as<BirdPerch>()) {
            // Each perch in the main layer is told of the bird.
            perch->insertTobirdTab(*this);
        }
    }
}

void Bird::birdFlyLeaveAct(std::function<void()> done) {
    // Always 320 to the left, so the bird leaves unflipped.
    takeOff(px() + kAway.x);
    line({
        easing(Ease::SineIn, together({moveBy(kFlightSeconds, kAway), scaleTo(kFlightSeconds, 0)})),
        fn(std::move(done)),
        removeSelf(),
    });
}

void Bird::birdFlyEnterAct(Point target, std::function<void()> done) {
    takeOff(target.x);
    // `done` runs before `settleDown`, so a new parent that it gives the bird is in place when the
    // bird is saved.
    line({
        easing(Ease::SineOut,
               together({moveTo(kFlightSeconds, target), scaleTo(kFlightSeconds, _size)})),
        fn(std::move(done)),
        fn([this] { settleDown(); }),
    });
}

void Bird::takeOff(double towardsX) {
    MivoTool::removeData(*this);
    _ignoreTouch = true;
    flipX(towardsX > px());
    const auto wings = [this](int frame) {
        return fn([this, frame] { display(row().pictureOf(_tag, frame) + ".png"); });
    };
    // Stops an earlier flapping, which would fight over the picture.
    _flapping.stop();
    _flapping =
        cycle({wings(kWingsUp), delay(kFlapSeconds), wings(kWingsDown), delay(kFlapSeconds)});
}

void Bird::settleDown() {
    _flapping.stop();
    display(_imgName);
    _ignoreTouch = false;
    MivoTool::saveData(*this);
    updateNodeData();
}

}  // namespace daytrip
