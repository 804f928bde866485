/*
 * Rolls a cable car's door by scaling its picture towards its top edge. `_isOpen` changes as soon
 * as a roll starts, while `_canOpen` and `_canClose` say which tap is accepted and are both off
 * until it ends.
 */
#include "host/base/S_base_cable_car_door.h"

#include "host/Kit.h"

namespace daytrip {
namespace {
constexpr double kRollSeconds = 0.4;
/// The share of its height that a door still shows when it is rolled up.
constexpr double kRolledUp = 0.13;
}  // namespace

S_base_cable_car_door::S_base_cable_car_door(const Params& params) : StaticNode(params) {
    _categoryName = "s_cable_car_door";
    _ignoreDetect = true;
}

void S_base_cable_car_door::loadOther() {
    contentSize({500, 250});
    _door = D::img(_prePath + "door.png").to(*this).p(210, 154);
}

void S_base_cable_car_door::initData() {
    // Measured before the door is rolled up, so a tap anywhere in the full doorway still counts
    // when only 13% of the picture shows.
    _doorway = _door->getBoundingBox();
    Tool::changeAnchorP(*_door, {0.5, 1});
    // Matches the initial `_isOpen` and `_canClose`: the door starts open.
    _door->scaleY(_door->scaleX() * kRolledUp);
}

bool S_base_cable_car_door::canBeTouch(Point world) const {
    return _doorway.contains(convertToNodeSpace(world));
}

void S_base_cable_car_door::onTouchBegan2(const Touch&) {
    if (_canClose) {
        closeDoor();
    } else if (_canOpen) {
        openDoor();
    }
}

void S_base_cable_car_door::openDoor() {
    openDoorEffect();
    roll(true);
}

void S_base_cable_car_door::closeDoor() {
    closeDoorEffect();
    roll(false);
}

void S_base_cable_car_door::roll(bool open) {
    _isOpen = open;
    _canOpen = false;
    _canClose = false;
    const double size = _door->scaleX();
    // `closeDoor` can also come from the car in the middle of a roll; stopping the old one drops
    // its callback too. `scaleX` never changes and so serves as the full height: 1 gives 0.13 open
    // and 1 shut.
    _door->stopAllActions().line({
        easing(Ease::SineInOut, scaleTo(kRollSeconds, size, open ? size * kRolledUp : size)),
        fn([this] { (_isOpen ? _canClose : _canOpen) = true; }),
    });
}

void S_base_cable_car_door::openDoorEffect() {
    soundEffect::playEffectsfx(sfx::kDoorOpen);
}

void S_base_cable_car_door::closeDoorEffect() {
    soundEffect::playEffectsfx(sfx::kDoorClose);
}

}  // namespace daytrip
