/*
 * Folds the gangway out and in and walks roles dropped on it aboard. Plank and rod are drawn as
 * children of the ship, while this node takes the touches and drops. A tap is ignored while the
 * ship moves, the plank is in motion or a walker still ignores touches. An accepted role is placed
 * on the ship, listed in _walkers and led over _boardingP1 to _boardingP2.
 */
#include "packs/market_liner/node/boarding/S_bridge.h"

#include <algorithm>

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/boarding/S_security_area.h"
#include "packs/market_liner/node/world/S_liner.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kMoveSound{26151003};
constexpr double kWalkSpeed = 200;

struct Pose {
    Point plank;
    double skewX;
    double scaleX;
    double z;
    Point rod;
    double angle;
};

constexpr Pose kTie{{299.5, 355}, 0, 1, 1, {160, 285}, 0};
constexpr Pose kPack{{259.5, 315}, 50, 0.3, -99998, {240, 285}, -21};
// Serves the plank alone; its depth and rod fields stay zero and are not read.
constexpr Pose kHalfWay{.plank = {209.5, 335}, .skewX = 30, .scaleX = 0.5};

Step plankTo(double seconds, const Pose& pose) {
    return together({skewTo(seconds, pose.skewX, 0), scaleTo(seconds, pose.scaleX, 1),
                     moveTo(seconds, pose.plank)});
}
}  // namespace

S_bridge::S_bridge(const Params& params)
    : StaticNode(params), _isOpen(params["isOpen"].flag(true)) {
    _categoryName = "s_bridge";
}

void S_bridge::loadOther() {
    contentSize({222, 234});
    // The main layer must already have its ship here, since the plank and rod are attached to it.
    S_liner& ship = *mainLayer()._liner;
    const Pose& pose = _isOpen ? kTie : kPack;
    _bridge = D::img("liner/1/static/bridge/1.png").to(*ship._showNode).anchor(1, 0.5);
    _bridge->p(pose.plank).scaleX(pose.scaleX).skew(pose.skewX, 0);
    _rod = D::img("liner/1/static/bridge/rod.png").to(*ship._showNode, -99999).anchor(0.9, 0.3);
    _rod->p(pose.rod).rotate(pose.angle);
    ship.loadRopeTb(_isOpen ? RopeType::Tie : RopeType::Pack);
    mainLayer()._bridge = this;
}

void S_bridge::initData() {
    _bridge->z(_isOpen ? kTie.z : kPack.z);
}

void S_bridge::onExitTransitionStart() {
    saveParam("isOpen", _isOpen);
}

bool S_bridge::isDoorMove() const {
    const auto stillWalks = [](const Ref<Role>& role) { return role && role->_ignoreTouch; };
    return _bridge->actionCount() > 0 || std::ranges::any_of(_walkers, stillWalks);
}

void S_bridge::onTouchBegan2(const Touch&) {
    if (!mainLayer().getLinerIsMove() && !isDoorMove()) {
        touchEvent();
    }
}

void S_bridge::touchEvent(bool init) {
    // With init set, the movement for the present state is played without changing it.
    if (!init) {
        _isOpen = !_isOpen;
    }
    _isOpen ? openEvent() : closeEvent();
    saveParam("isOpen", _isOpen);
}

void S_bridge::closeEvent() {
    soundEffect::playEffectsfx(kMoveSound);
    _bridge->stopAllActions().line({
        plankTo(0.4, kHalfWay),
        fn([plank = _bridge] {
            // Rope and depth change half way, when the plank is narrowed to 0.5, and not at either
            // end of the movement. Its packed depth of -99998 is still one above the rod's -99999.
            mainLayer()._liner->setRopeType(RopeType::Pack);
            plank->z(kPack.z);
        }),
        plankTo(0.3, kPack),
    });
    _rod->stopAllActions().line({rotateTo(0.4, kPack.angle), moveTo(0.3, kPack.rod)});
}

void S_bridge::openEvent() {
    soundEffect::playEffectsfx(kMoveSound);
    _bridge->stopAllActions().line({
        plankTo(0.3, kHalfWay),
        fn([plank = _bridge] {
            mainLayer()._liner->setRopeType(RopeType::Tie);
            plank->z(kTie.z);
        }),
        easing(Ease::BackOut, plankTo(0.8, kTie)),
    });
    _rod->stopAllActions().line(
        {moveTo(0.3, kTie.rod), easing(Ease::BackOut, rotateTo(0.8, kTie.angle))});
}

bool S_bridge::canBoard(Movable& node) {
    return node.isRole() && !node.asRole()->isBaby();
}

bool S_bridge::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point foot = dropPoint(box);
    // The plank must be out, and the foot strictly inside the box: a drop right on its border is
    // refused. Babies cannot board by themselves.
    if (!canBoard(node) || !_isOpen || foot.x <= 0 || foot.x >= cw() || foot.y <= 0 ||
        foot.y >= ch()) {
        return false;
    }
    S_liner& ship = *mainLayer()._liner;
    // Taken anew in the ship's coordinates, because the role is going to stand on the ship and not
    // on this node.
    Point pos = ship.dropPoint(box);
    Tool::limitNodePos(pos, 100 + box.width / 2, ship._boardingP1.x - box.width / 2, 360, 370);
    node.standOn(ship, {.pos = pos, .z = kWalkerZ, .high = 0});
    roleMove(*node.asRole());
    return true;
}

void S_bridge::roleMove(Role& role) {
    beginWalk(role);
    // A role 400 units from _boardingP1 needs 400 / 200 = 2 s for the plank.
    walkAboard(role, PT::distance(role.point(), mainLayer()._liner->_boardingP1) / kWalkSpeed, 0.5);
}

void S_bridge::beginWalk(Role& role) {
    role._ignoreTouch = true;
    _walkers.emplace_back(role);
}

void S_bridge::walkAboard(Role& role, double plankSeconds, double secondsToGreen) {
    S_liner& ship = *mainLayer()._liner;
    // Leaving in mid-walk must not strand the role on the plank.
    MivoTool::saveData(role, ship._boardingP2, &ship);
    role.line({
        delay(0.05),
        fn([&role] { role.walkAction(); }),
        moveTo(plankSeconds, ship._boardingP1),
        moveTo(0.5, ship._boardingP2),
        fn([gangway = ref(this), &role] {
            // Taking the role off the list lets the gangway be tapped again once no other walker
            // holds it.
            T::removeOrder(gangway->_walkers, &role);
            role.stopwalkAction();
            role.placeFloor();
        }),
    });
    // The gate's light runs on this node's own line, beside the walk. From roleMove it turns green
    // after 0.5 s and is hidden 0.8 s later, however long the plank takes. Without a gate the role
    // still boards.
    if (const Ref<S_security_area> gate = mainLayer()._securitArea) {
        line({delay(secondsToGreen), fn([gate] { gate->showGreen(); }), delay(0.8),
              fn([gate] { gate->hideGreen(); })});
    }
}

}  // namespace daytrip::liner
