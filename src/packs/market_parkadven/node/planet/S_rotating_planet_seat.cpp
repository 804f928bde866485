/*
 * Seats one role, turns the child's drags into turns of the ring and works the chair's lamps. A
 * dropped role comes in through staticJudgeNode and one that the chair already holds through
 * initData; both strap it in and then report the chair to the ride with childInsertTouchTab.
 * roleTouchBegan lowers the rail and lets the role out. The ride is looked up on the main layer at
 * each use, so it has to be set there before a role or a touch arrives.
 */
#include "packs/market_parkadven/node/planet/S_rotating_planet_seat.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/planet/PlanetLamp.h"
#include "packs/market_parkadven/node/planet/S_rotating_planet.h"

namespace daytrip::parkadven {
namespace {

constexpr int kSlotBase = 65;
constexpr Point kSeat{139, 130};
constexpr Point kLamps[] = {
    {28.87, 128.25}, {80.21, 127.09}, {137.27, 126.5}, {195.32, 127.25}, {250.15, 126.26}};
constexpr double kDegreesPerUnit = 0.2;
constexpr SoundId kTapSound{26102052};

struct HandrailPose {
    Point position;
    double scaleY;
};
constexpr HandrailPose kRailUp{{139, 140}, 1};
constexpr HandrailPose kRailDown{{139, 130}, 1.1};

Sprite& part(std::string_view name) {
    return D::img(fmt::format("parkadven/static/rotatingplanet/planet/{}.png", name));
}

S_rotating_planet& ride() {
    return *mainLayer()._rotetingPlanet;
}

}  // namespace

S_rotating_planet_seat::S_rotating_planet_seat(const Params& params) : RideSeat(params) {
    _categoryName = "s_rotating_planet_seat";
    // The ride's chairs share the layer's table with other seats, so the index is shifted: chair 1
    // takes slot 66.
    _tblIndex = kSlotBase + params["index"].integer(1);
    mainLayer()._roleStaticNode[_tblIndex] = this;
}

void S_rotating_planet_seat::loadOther() {
    contentSize({278, 250});
    part("2").to(*this, 999).anchor(kFoot).p(139, 3);
    part("1").to(*this, -1).anchor(0.5, 1).p(139, 250);
    _handrail = part("handrail").to(*this, 998).anchor(kFoot);
    setHandrail(false);
}

void S_rotating_planet_seat::onRender() {
    RideSeat::onRender();
    for (const Point place : kLamps) {
        _lightTb.emplace_back(make<PlanetLamp>(3));
        _lightTb.back()->to(*this, 1000).p(place);
    }
    loadSpeedParticles(kSeat, 1);
}

void S_rotating_planet_seat::initData() {
    for (Role* role : heldRoles()) {
        role->sitAction();
        strapIn(*role);
        // The role is already seated here, so the rail is put in its raised pose at once, without
        // the swing of a boarding.
        setHandrail(true);
    }
    ride().childInsertTouchTab(*this);
}

bool S_rotating_planet_seat::staticJudgeNode(Movable& node) {
    const Point pos = dropPoint(node.getBoundingBoxWorld());
    Role* role = node.asRole();
    // Takes a role only, and only into an empty chair. The point must lie within the chair's width
    // and above -40; there is no upper limit, so a role let go high over the chair still lands in
    // it.
    if (!role || _status != Empty || pos.x <= 0 || pos.x >= cw() || pos.y <= -40) {
        return false;
    }
    // sitAction has to come before the placing, since it returns the height that is taken off the
    // seat point. A height of 30 puts the role at y 100 instead of 130.
    const double seatHeight = role->sitAction();
    partNodeFall(*role);
    // The rider grows and shrinks with the chair, wherever on the ring it gets in.
    role->standOn(*this, {.pos = kSeat - Point{0, seatHeight}, .size = role->_size});
    strapIn(*role);
    ride().childInsertTouchTab(*this);
    handrailEvent(true);
    // On a running ride strapIn has already started the happy action, so this single reaction is
    // kept for a ride at rest.
    if (!ride()._isOpen) {
        N::random(1, 3) == 1 ? role->play_amazed() : role->play_happy();
    }
    return true;
}

void S_rotating_planet_seat::strapIn(Role& role) {
    takeIn(role);
    // The ride files the rider itself, wherever it carries it.
    role._ignoreUpdateTouchTab = true;
    if (ride()._isOpen) {
        roleStartHappy();
    }
}

// Clears what the role carries before it sits: dynamic items are picked off and put on the floor
// by way of the ride. An item marked _ignoreUpdatePlaceNode stays on the role, unless it is in the
// hand, where the mark does not count.
void S_rotating_planet_seat::partNodeFall(Role& role) {
    for (const Ref<RolePart>& socket : role._partNode) {
        for (Movable* item : socket->items()) {
            if (item->isDynamic() &&
                (!item->_ignoreUpdatePlaceNode || socket->_categoryName == "hand")) {
                MivoTool::pickNode(*item);
                ride().placeFloor(*item);
                role.showHair();
            }
        }
    }
    role.roleNodeFall();
}

void S_rotating_planet_seat::roleTouchBegan(Role& role) {
    handrailEvent(false);
    letOut(role);
}

// Swings the rail past its end pose and lets it settle. When a role gets in, y goes to 144, 136,
// 137 and then 140; when it leaves, dir mirrors the offsets and y goes to 126, 134, 133 and then
// 130.
void S_rotating_planet_seat::handrailEvent(bool haveRole) {
    const HandrailPose end = haveRole ? kRailUp : kRailDown;
    const double dir = haveRole ? 1 : -1;
    const auto swing = [&](double seconds, double rise, double stretch) {
        return together({moveTo(seconds, end.position + Point{0, rise * dir}),
                         scaleTo(seconds, 1, end.scaleY + stretch * dir)});
    };
    _handrail->stopAllActions().line(
        {swing(0.3, 4, 0), swing(0.2, -4, -0.05), swing(0.1, -3, 0.05), swing(0.1, 0, 0)});
}

void S_rotating_planet_seat::setHandrail(bool haveRole) {
    const HandrailPose pose = haveRole ? kRailUp : kRailDown;
    _handrail->p(pose.position).scale(1, pose.scaleY);
}

void S_rotating_planet_seat::onTouchBegan2(const Touch& touch) {
    _touchPx = touch.point.x;
    _startTime = gameTime();
    ride().touchBeganEvent();
    clickFeedback();
}

void S_rotating_planet_seat::onTouchMoved2(const Touch& touch) {
    // Each exchange stores the new value while it returns the old one, so the ride gets just the
    // step since the last event and the time it took. A step of 50 units turns the ring by 10
    // degrees.
    const double moved = touch.point.x - std::exchange(_touchPx, touch.point.x);
    const double duration = gameTime() - std::exchange(_startTime, gameTime());
    ride().touchMoveEvent(moved * kDegreesPerUnit, duration);
}

void S_rotating_planet_seat::onTouchEnded2(const Touch&) {
    ride().touchEndEvent();
}

void S_rotating_planet_seat::clickFeedback() {
    // One bob at a time: a tap during a running bob gives no sound and no motion. The relative
    // moves add up to zero, -5 + 10 - 5 across and -5 + 8 - 5 + 2 upwards, so repeated taps do not
    // shift the chair.
    if (_clickAct) {
        return;
    }
    soundEffect::playEffectsfx(kTapSound);
    const auto bob = [](double seconds, double rise) {
        return easing(Ease::SineOut, moveBy(seconds, {0, rise}));
    };
    _clickAct = runAction(together({
        A::line({moveBy(0.2, {-5, 0}), moveBy(0.4, {10, 0}), moveBy(0.2, {-5, 0})}),
        A::line({bob(0.2, -5), bob(0.2, 8), bob(0.2, -5), bob(0.1, 2)}),
    }));
}

void S_rotating_planet_seat::openLight() {
    PlanetLamp::chase(_lightTb);
}

void S_rotating_planet_seat::closeLight() {
    PlanetLamp::closeAll(_lightTb);
}

}  // namespace daytrip::parkadven
