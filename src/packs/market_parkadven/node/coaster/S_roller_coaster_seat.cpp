/*
 * Carries one rider in a coaster car and passes a finger's drags on to the coaster, which moves
 * the cars. A standing role dropped on an empty car is seated, measured, scaled and locked in like
 * the car itself, and the coaster keeps the scale so that a restored rider gets it back. Touching
 * the rider opens the handrail and lets him out. The car and its rider are filed for touch by the
 * coaster, so both are taken out of the usual updating while he sits.
 */
#include "packs/market_parkadven/node/coaster/S_roller_coaster_seat.h"

#include "host/Kit.h"
#include "host/base/S_normal.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kTapSound{26102052};
constexpr int kSlotBase = 56;
// Added to the car's start index, the bases give the park's cars slots 76 and 134 and the
// miniature's car slot 80. A new start index must not make two of these meet.
constexpr int kMiniatureSlotBase = 60;
constexpr Point kSeat{107.5, 75};
constexpr Size kPanel{180, 80};
constexpr double kLowestFoot = -20;
constexpr double kSmallestRider = 0.45;
constexpr Point kWheels[] = {{63.9, 20.2}, {150.7, 20.2}};
constexpr double kWheelDegreesPerRow = 0.5;

struct HandrailPose {
    Point position;
    double scale;
};
constexpr HandrailPose kRailOpen{{107.5, 45}, 1};
constexpr HandrailPose kRailClosed{{107.5, 50}, 1.15};

Sprite& part(std::string_view name) {
    return D::img(fmt::format("parkadven/static/rollercoaster/seat/{}.png", name));
}

double getRoleSize(const Role& role) {
    const double height = role.getCascadeBoundingBox().height;
    // A rider 100 high keeps size 1; one 330 high would come to 0.42 and is raised to 0.45.
    return std::max(Tool::getFormulaAB({100, 1}, {330, 0.42}).at(height), kSmallestRider);
}

/// Files the car with its rider under the park coaster's touch cells; the miniature's car too.
void fileUnderParkCoaster(S_roller_coaster_seat& car) {
    // The park coaster enters itself in the layer only after building its cars, so there may be
    // none yet, and then nothing is filed.
    if (S_roller_coaster* coaster = mainLayer()._rollerCoaster.get()) {
        coaster->childInsertTouchTab(car);
    }
}

}  // namespace

S_roller_coaster_seat::S_roller_coaster_seat(const Params& params, S_roller_coaster& belong)
    : RideSeat(params),
      _index(params["index"].integer(1)),
      _nowPos(params["nowPos"].point()),
      _belong(belong),
      _roleSize(params["roleSize"].number(1)) {
    _categoryName = "s_roller_coaster_seat";
    _tblIndex = (belong._autoMove ? kMiniatureSlotBase : kSlotBase) + _index;
    mainLayer()._roleStaticNode[_tblIndex] = this;
    // The coaster files the car itself, wherever it carries it.
    _ignoreUpdateTouchTab = true;
    // The miniature's car is only a picture on a screen.
    if (belong._autoMove) {
        // Set before the parts are loaded, because the panel mask copies this flag when it is
        // built.
        _ignoreTouch = true;
        _ignoreDetect = true;
        _canPlaceRole = false;
    }
}

void S_roller_coaster_seat::loadOther() {
    // Half a turn puts it on the inside of the loop, with its nose to its own left.
    contentSize({215, 154}).scale(-_size);
    part("1").to(*this).p(center());
    part("2").to(*this, 9999).p(106.8, 49.5);
    _handrail = part("3").to(*this, 9998).anchor(kFoot);
    setHandrail(false);
    for (const Point place : kWheels) {
        part("wheel").to(*this, 9999).p(place);
        // Only this second picture is kept for turning; the one under it stays still.
        _wheelTb.emplace_back(part("wheel2").to(*this, 9999).p(place));
    }
    loadSpeedParticles({107.5, 90}, -1);
    loadPanelMask();
}

// A finger on the car's side pushes the car; it must not lift the rider by the legs hidden there.
void S_roller_coaster_seat::loadPanelMask() {
    S_normal& mask = MivoTool::build<S_normal>(*this, {{"position", Point{kSeat.x, 0}},
                                                       {"contentSize", kPanel},
                                                       {"z", 9999},
                                                       {"ignoreTouch", _ignoreTouch},
                                                       {"ignoreDetect", true}});
    // The mask takes the touch in front of the rider's legs and hands it to the car, so a drag
    // there still pushes the car.
    mask.forwardTouchesTo(*this);
    _panelMask = mask;
}

void S_roller_coaster_seat::initData() {
    // Riders who are already aboard when the scene loads get their saved scale, and the handrail
    // is closed at once, without the swing.
    for (Role* role : heldRoles()) {
        role->sitAction();
        role->scale(_roleSize);
        takeIn(*role);
        role->_ignoreUpdateTouchTab = true;
        setHandrail(true);
    }
    fileUnderParkCoaster(*this);
}

bool S_roller_coaster_seat::staticJudgeNode(Movable& node) {
    const Point pos = dropPoint(node.getBoundingBoxWorld());
    Role* role = node.asRole();
    // Takes only a standing role, only into an empty car, and only when its foot is strictly
    // between the car's sides and above -20.
    if (!role || !role->isStanding() || _status != Empty || pos.x <= 0 || pos.x >= cw() ||
        pos.y <= kLowestFoot) {
        return false;
    }
    // Sitting comes first: it yields the seat height used below, and the role is measured only
    // after it.
    const double seatHeight = role->sitAction();
    takeIn(*role);
    N::random(1, 3) == 1 ? role->play_amazed() : role->play_happy();
    // Both factors stay negative, since a positive scale would undo the half turn.
    line({delay(0.2), scaleTo(0.1, -1.05 * _size, -0.95 * _size), scaleTo(0.1, -_size)});

    _roleSize = getRoleSize(*role);
    // The coaster stores the size under this car's tag and saves it.
    _belong->setRoleSize(_tag, _roleSize);
    // The role is lowered by its seat height to bring its seat to the car's: with a height of 30
    // it stands at (107.5, 45).
    role->standOn(*this, {.pos = kSeat - Point{0, seatHeight}, .size = _roleSize});
    role->_ignoreUpdateTouchTab = true;
    fileUnderParkCoaster(*this);
    // Gives the new rider the car's present touch state, so he can't be lifted out of a locked
    // car.
    lock(_ignoreTouch);
    handrailEvent(true);
    return true;
}

void S_roller_coaster_seat::roleTouchBegan(Role& role) {
    handrailEvent(false);
    // Off the car, the role has to be filed by the usual updating again.
    role._ignoreUpdateTouchTab = false;
    letOut(role);
}

void S_roller_coaster_seat::lock(bool locked) {
    _ignoreTouch = locked;
    // Mask and rider must follow the car; otherwise a locked car could still be pushed or emptied
    // through them.
    _panelMask->_ignoreTouch = locked;
    if (_role) {
        Tool::cascadeSetIgnoreTouch(*_role, locked);
    }
}

void S_roller_coaster_seat::handrailEvent(bool haveRole) {
    const HandrailPose end = haveRole ? kRailClosed : kRailOpen;
    const double sign = haveRole ? 1 : -1;
    const auto swing = [&](double seconds, double rise, double swell) {
        return together({moveTo(seconds, end.position + Point{0, rise * sign}),
                         scaleTo(seconds, end.scale + swell * sign)});
    };
    // Swings past the end and settles in 0.7 seconds. Closing goes through heights 52, 48, 48.5
    // and 50; opening mirrors it with 43, 47, 46.5 and 45. Stopping the old swing keeps a quick
    // change of rider from running two at once.
    _handrail->stopAllActions().line(
        {swing(0.3, 2, 0), swing(0.2, -2, -0.05), swing(0.1, -1.5, 0.05), swing(0.1, 0, 0)});
}

void S_roller_coaster_seat::setHandrail(bool haveRole) {
    const HandrailPose pose = haveRole ? kRailClosed : kRailOpen;
    _handrail->p(pose.position).scale(pose.scale);
}

void S_roller_coaster_seat::wheelMoveEvent(double carSpeed) {
    for (const Ref<Sprite>& wheel : _wheelTb) {
        // A speed of 4 rows turns the wheel by 2 degrees, and a negative speed turns it the other
        // way.
        wheel->rotate(wheel->rotate() - kWheelDegreesPerRow * carSpeed);
    }
}

void S_roller_coaster_seat::onTouchBegan2(const Touch&) {
    clickFeedback();
    _startTime = gameTime();
    _belong->touchBeganEvent();
}

void S_roller_coaster_seat::onTouchMoved2(const Touch& touch) {
    // The time passed on is that since the last event, to match the delta: touched at 10.00 and
    // moved at 10.05 and 10.08, it gives 0.05 and then 0.03.
    _belong->touchMoveEvent(touch.delta, this, gameTime() - std::exchange(_startTime, gameTime()));
}

void S_roller_coaster_seat::onTouchEnded2(const Touch&) {
    _belong->touchEndEvent();
}

void S_roller_coaster_seat::clickFeedback() {
    // Further taps during the squash add neither sound nor movement.
    if (_clickAct) {
        return;
    }
    soundEffect::playEffectsfx(kTapSound);
    const auto squash = [](double x, double y) {
        return easing(Ease::SineOut, scaleTo(0.1, -x, -y));
    };
    _clickAct = line({squash(1.05, 0.95), squash(0.95, 1.05), squash(1, 1)});
}

}  // namespace daytrip::parkadven
