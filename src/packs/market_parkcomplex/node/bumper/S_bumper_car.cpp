#include "packs/market_parkcomplex/node/bumper/S_bumper_car.h"

#include "host/Kit.h"
#include "packs/market_parkcomplex/game_init.h"
#include "packs/market_parkcomplex/node/bumper/S_bumper_car_area.h"

namespace daytrip::parkcomplex {
namespace {

/// Code builds the cars, so their drivers are saved under this slot plus the car's tag.
constexpr int kSlots = 186;
constexpr double kBodyWidth = 270;
constexpr double kSeatY = 100;
constexpr double kFrontZ = 1000;

}  // namespace

S_bumper_car::S_bumper_car(const Params& params, S_bumper_car_area& area)
    : StaticNode(params), _area(area) {
    _categoryName = "s_bumper_car";
    _imgName = fmt::format("parkcomplex/static/bumper/car/{}.png", _tag);
    _canPlaceRole = true;
    _tblIndex = kSlots + _tag;
}

void S_bumper_car::loadOther() {
    D::img(fmt::format("parkcomplex/static/bumper/car/{}_front.png", _tag))
        .to(*this, kFrontZ)
        .anchor(1, 0)
        .p(cw(), 0);
}

void S_bumper_car::onTouchBegan2(const Touch& touch) {
    game().G_TURN_ON_FLAG_BUMPER_CAR = true;
    soundEffect::playEffectsfx(sfx::kButton);
    _area->_touchCar = this;
    drive(touch.point);
}

void S_bumper_car::onTouchMoved2(const Touch& touch) {
    // One car is driven at a time; a finger that is still down takes over from one that has left.
    if (!_area->_touchCar) {
        _area->_touchCar = this;
    }
    if (_area->_touchCar == this) {
        drive(touch.point);
    }
}

void S_bumper_car::drive(Point finger) {
    _area->setmousePoint(*this, finger.x, finger.y);
    _area->move();
}

void S_bumper_car::onTouchEnded2(const Touch&) {
    if (_area->_touchCar == this) {
        _area->_touchCar = nullptr;
        _area->stopMove();
    }
}

bool S_bumper_car::staticJudgeNode(Movable& node) {
    const Point foot = dropPoint(node.getBoundingBoxWorld());
    Role* role = node.asRole();
    if (!role || !heldRoles().empty() || foot.x <= 0 || foot.x >= cw() || foot.y < -20) {
        return false;
    }
    // A tail may make the picture wider than the body, on its left.
    role->standOn(*this, {.pos = {cw() - kBodyWidth / 2, kSeatY - role->sitAction()}});
    role->play_happy();
    return true;
}

void S_bumper_car::collisionEvent() {
    if (_bounce) {
        return;
    }
    _bounce = actionFn::slowAction(*this, 0.1, 1);
    soundEffect::playEffectsfx(sfx::kBoing);
    for (Role* driver : heldRoles()) {
        driver->play_amazed();
    }
}

}  // namespace daytrip::parkcomplex
