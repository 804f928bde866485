/*
 * Swings the ship between plus and minus _rotateAngle, with riders in two seats and things on the
 * deck. Two updates run side by side: the ship's own turns it through swing(), while the one on
 * _rampNode moves _rotateAngle towards the width that the controller's rate asks for. Turning off
 * ramps the width to 0 and only then stops the swing. Whatever comes aboard is filed under the
 * ship's touch cells and kept out of the usual refiling until it is touched again.
 */
#include "packs/market_parkcomplex/node/ship/S_ship.h"

#include "host/Kit.h"
#include "packs/common/EasingFunctions.h"
#include "packs/market_parkcomplex/game_init.h"
#include "packs/market_parkcomplex/layer/MainLayer.h"
#include "packs/market_parkcomplex/node/ship/S_ship_ctr.h"

namespace daytrip::parkcomplex {
namespace {

constexpr SoundId kRunningSound{26133011};
constexpr double kListenerY = 600;
constexpr int kSlot = 78;

constexpr double kMinAngle = 10;
constexpr double kMaxAngle = 30;
constexpr double kDegreesPerSecond = 6;
constexpr double kStrokeSeconds = 1;
constexpr double kTolerance = 0.000001;

constexpr double kMiddle = 450;
constexpr double kWidestOnDeck = 200;

struct SeatPlace {
    Point point;
    double lean;
    double handrailLean;
};
constexpr SeatPlace kSeats[] = {{{328, 155}, 5, 8}, {{541, 155}, -5, -8}};

// The same split serves a fresh drop and a restored rider, so a role saved at x 328 gets seat 0
// again.
std::size_t seatAt(double x) {
    return x < kMiddle ? 0 : 1;
}

// An empty seat's handrail sits 10 lower and is stretched to 1.1, so its foot is at y 145 instead
// of 155.
Point handrailPoint(std::size_t seat, bool withRider) {
    return kSeats[seat].point - Point{0, withRider ? 0 : 10};
}

double handrailScale(bool withRider) {
    return withRider ? 1 : 1.1;
}

}  // namespace

S_ship::S_ship(const Params& params)
    : PoweredRide(params), _rotateAngle(params["rotateAngle"].numberIn(0, kMaxAngle, 0)) {
    _categoryName = "s_ship";
    _imgName = "parkcomplex/static/ship/body.png";
    _canPlaceRole = true;
    _tblIndex = kSlot;
    _isOpen = params["isOpen"].flag(true);
    // The ship files itself, wherever it swings.
    _ignoreUpdateTouchTab = true;
}

void S_ship::onRender() {
    PoweredRide::onRender();
    mainLayer()._ship = this;
}

void S_ship::loadOther() {
    contentSize({900, 800});
    _front = D::img("parkcomplex/static/ship/front.png").to(*this, 9999).p(398.4, 294.2);
    for (std::size_t seat = 0; seat < _seats.size(); ++seat) {
        _handrailTb[seat] = D::img("parkcomplex/static/ship/handrail.png")
                                .to(*this, 9998)
                                .anchor(kFoot)
                                .rotate(kSeats[seat].handrailLean);
        setHandrail(seat, false);
    }
    // A node of its own carries the ramp, because the ship's update is taken by the swing.
    _rampNode = U::loadNode().to(*this);
}

void S_ship::initData() {
    for (Role* role : heldRoles()) {
        const std::size_t seat = seatAt(role->px());
        strapIn(*role, seat);
        // Restored riders do not pass through takeAboard(), which sets this flag for new ones.
        role->_ignoreUpdateTouchTab = true;
        setHandrail(seat, true);
    }
    changeTouchTb();
    if (_isOpen) {
        // A ship that was left running starts at its full width, with no ramp.
        _rotateAngle = amplitudeForRate();
        run();
    }
}

void S_ship::changeTouchTb() {
    insertTouchTab(*this);
    childInsertTouchTab(*this);
}

void S_ship::onExitTransitionStart() {
    saveParam("isOpen", _isOpen);
}

// The swing

S_base_ctr& S_ship::controller() const {
    return *mainLayer()._shipCtr;
}

double S_ship::amplitudeForRate() const {
    // A straight line from rate 0 to rate 1: a rate of 0.5 gives 20 degrees.
    return Tool::getFormulaAB({0, kMinAngle}, {1, kMaxAngle}).at(controller().getRate());
}

void S_ship::turnOn() {
    game().G_TURN_ON_FLAG_SHIP = true;
    changeTouchTb();
    // Must be set before changeSpeed(), which ignores a closed ship.
    _isOpen = true;
    saveParam("isOpen", _isOpen);
    changeSpeed();
    run();
}

void S_ship::run() {
    onUpdate([this](double seconds) { swing(seconds); });
    for (Role* rider : heldRoles()) {
        rider->parkHappyAction();
    }
    loadEffect(kRunningSound, kListenerY);
    delayTurnOff();
}

void S_ship::changeSpeed() {
    // A ship that is slowing down goes on doing so.
    if (_isOpen) {
        delayTurnOff();
        const double angle = amplitudeForRate();
        changeSpeedEvent(rampTime(angle), angle, Ramp::Sine);
    }
}

void S_ship::turnOff() {
    stopDelayTurnOff();
    changeTouchTb();
    _isOpen = false;
    saveParam("isOpen", _isOpen);
    // The ship goes on swinging, ever less, until the ramp reaches 0. Stopping the update here
    // would freeze it at a slant.
    changeSpeedEvent(rampTime(0), 0, Ramp::Sine, [this] { comeToRest(); });
    for (Role* rider : heldRoles()) {
        rider->stopParkHappyAction();
    }
}

void S_ship::comeToRest() {
    stopUpdate();
    stopEffect();
    // The next run begins upright again, with the half stroke.
    _stage = FromRest;
    _dt = 0;
}

double S_ship::rampTime(double endAngle) const {
    // Every change has the same pace: from 10 to 30 degrees takes 20 / 6, about 3.3 seconds, and
    // from 30 to rest 5 seconds.
    return std::abs(endAngle - _rotateAngle) / kDegreesPerSecond;
}

void S_ship::changeSpeedEvent(double totalTime, double endAngle, Ramp::Kind easingFn,
                              std::function<void()> callBack) {
    // Starts from the present width, so a change in the middle of a ramp makes no jump.
    _ramp = Ramp(_rotateAngle, endAngle, totalTime, easingFn, kTolerance);
    _rampNode->onUpdate([this, callBack](double seconds) {
        _rotateAngle = _ramp.advance(seconds);
        if (_ramp.done()) {
            if (callBack) {
                callBack();
            }
            _rampNode->stopUpdate();
        }
    });
}

// The first stroke goes from 0 to the negative side in half a second, and each later one from side
// to side in a full second. With a width of 10 that is 0 to -10, then -10 to 10, then 10 to -10.
// The width is read afresh on each call, so a ramp shows at once.
void S_ship::swing(double seconds) {
    const auto stageLength = [this] {
        return _stage == FromRest ? kStrokeSeconds / 2 : kStrokeSeconds;
    };
    // Checked before the easing, so _dt never runs past the end of the stroke. Time left over is
    // dropped, and the new stroke starts at the angle where the old one ended.
    if (stageLength() - _dt < kTolerance) {
        _stage = _stage == ToPositive ? ToNegative : ToPositive;
        _dt = 0;
    }
    const double to = _stage == ToPositive ? _rotateAngle : -_rotateAngle;
    const double from = _stage == FromRest ? 0 : -to;
    rotate(EasingFunctions::easeInOutSine(_dt, from, to - from, stageLength()));
    _dt += seconds;
}

// Riders and the deck

bool S_ship::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point pos = dropPoint(box);
    if (pos.x <= 0 || pos.x >= cw() || pos.y <= 50 || node._clip) {
        return false;
    }
    return node.isRole() ? seatRole(*node.asRole(), pos.x) : putOnDeck(node, pos, box.width);
}

bool S_ship::seatRole(Role& role, double x) {
    const std::size_t seat = seatAt(x);
    // Only a standing role may sit, and each half of the ship has one seat, so a second role on
    // the same side is refused.
    if (!role.isStanding() || x <= 100 || x >= 800 || _seats[seat]) {
        return false;
    }
    // sitAction() also returns how far the role must be lowered to meet the seat.
    takeAboard(role, kSeats[seat].point - Point{0, role.sitAction()});
    strapIn(role, seat);
    mainLayer().recordUiConfig();
    handrailEvent(seat, true);
    if (_isOpen) {
        for (Role* rider : heldRoles()) {
            rider->parkHappyAction();
        }
    } else {
        N::random(1, 2) == 1 ? role.happyEyeAction() : role.play_happy();
    }
    return true;
}

// Shared by new and restored riders. roleTouchBegan() undoes it and frees the seat.
void S_ship::strapIn(Role& role, std::size_t seat) {
    _seats[seat] = role;
    role.rotate(kSeats[seat].lean);
    role._ignoreDetect = true;
    role.roleNodeFall();
    role.stopAndLockEmoji();
}

bool S_ship::putOnDeck(Movable& node, Point pos, double width) {
    if (width >= kWidestOnDeck) {
        return false;
    }
    if (pos.x > 205 && pos.x < kMiddle) {
        // Keeps the whole width inside the left half: a thing 100 wide may stand with its foot
        // from 255 to 400. A foot at exactly 450 belongs to neither half and is refused.
        Tool::limitNodePos(pos, 205 + width / 2, kMiddle - width / 2, 147, 165);
    } else if (pos.x > kMiddle && pos.x < 644) {
        Tool::limitNodePos(pos, -kOpen, 644 - width / 2, 147, 165);
    } else {
        return false;
    }
    takeAboard(node, pos);
    return true;
}

void S_ship::takeAboard(Movable& node, Point pos) {
    node.standOn(*this, {.pos = pos});
    insertTouchTab(node);
    childInsertTouchTab(node);
    // Set after the filing above; otherwise the node could be filed again away from the ship's
    // cells. Both touch handlers clear it when the node is picked up.
    node._ignoreUpdateTouchTab = true;
}

void S_ship::roleTouchBegan(Role& role) {
    role.stopParkHappyAction();
    role._ignoreUpdateTouchTab = false;
    role.setIgnoreDetect(false);
    role.recovery();
    for (std::size_t seat = 0; seat < _seats.size(); ++seat) {
        if (_seats[seat] == &role) {
            // Until this is cleared, seatRole() takes the seat for occupied.
            _seats[seat] = nullptr;
            handrailEvent(seat, false);
        }
    }
}

void S_ship::nodeTouchBegan(Movable& node) {
    node._ignoreUpdateTouchTab = false;
}

void S_ship::setHandrail(std::size_t seat, bool withRider) {
    _handrailTb[seat]->p(handrailPoint(seat, withRider)).scale(1, handrailScale(withRider));
}

// Bounces the rail into the pose that setHandrail() would set at once. For a rider in a seat, y
// goes 157, 153, 154, 155 and the stretch 1, 0.97, 1.03, 1. When the rider leaves, d turns the
// offsets round. The poses are absolute, so a bounce that is cut short by the next one leaves no
// drift.
void S_ship::handrailEvent(std::size_t seat, bool withRider) {
    const auto pose = [=](double seconds, double lift, double stretch) {
        const double d = withRider ? 1 : -1;
        return together({moveTo(seconds, handrailPoint(seat, withRider) + Point{0, lift * d}),
                         scaleTo(seconds, 1, handrailScale(withRider) + stretch * d)});
    };
    _handrailTb[seat]->stopAllActions().line(
        {pose(0.3, 2, 0), pose(0.2, -2, -0.03), pose(0.1, -1, 0.03), pose(0.1, 0, 0)});
}

}  // namespace daytrip::parkcomplex
