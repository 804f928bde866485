/*
 * Moves the cave door between its closed place and a raised one, in small juddering steps on the
 * way up and in one smooth fall on the way down. The mountain starts the first opening; later ones
 * come from taps, which are ignored until the puzzle is solved and while an earlier tap's movement
 * is running. The door also shakes the mountain and switches the light of a chest in the cave.
 */
#include "packs/market_mermaidpark/node/mountain/S_stoneDoor.h"

#include "host/Kit.h"
#include "host/item/TreasureBox.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/mountain/S_mountain.h"

namespace daytrip::mermaidpark {
namespace {

constexpr SoundId kGrindSound{26112029};

Step liftStep() {
    // The sideways moves add up to zero, so the door never drifts. They take 0.08 seconds
    // together, which is the length of a step that lifts the door by 2.
    const Step judder =
        A::line({moveBy(0.02, {-1, 0}), moveBy(0.04, {2, 0}), moveBy(0.02, {-1, 0})});
    return together({judder, moveBy(0.02, {0, 2})});
}

}  // namespace

S_stoneDoor::S_stoneDoor(const Params& params) : StaticNode(params) {
    _categoryName = "s_stoneDoor";
    _imgName = "park/static/stonedoor.png";
    _ignoreDetect = true;
    _status = params["status"].integerIn(Closed, Open, Closed);
}

// The parent must be an S_mountain; with another type the reference cast throws std::bad_cast.
S_mountain& S_stoneDoor::mountain() const {
    return dynamic_cast<S_mountain&>(*getParent());
}

void S_stoneDoor::onRender() {
    StaticNode::onRender();
    mainLayer()._stoneDoor = this;
}

void S_stoneDoor::initData() {
    if (isOpen()) {
        py(py() + travel()).z(-1);
    }
}

void S_stoneDoor::onEnterTransitionFinish() {
    StaticNode::onEnterTransitionFinish();
    mountain()._stoneDoor = this;
}

void S_stoneDoor::onTouchBegan2(const Touch&) {
    // The solved test comes first, so a tap made too early does not set the lock.
    if (!mountain().isSolved() || std::exchange(_isTouch, true)) {
        return;
    }
    const auto unlock = [this] { _isTouch = false; };
    // Choosing by isOpen() matters: the opposite call would return without its callback and the
    // lock would stay set.
    isOpen() ? closeDoor(unlock) : openDoor(unlock);
}

void S_stoneDoor::openDoor(const std::function<void()>& callback) {
    if (isOpen()) {
        return;
    }
    setNodeStatus(Open);
    mountain().openDoorFeedback();
    openDoorAction(callback);
}

void S_stoneDoor::openDoorAction(const std::function<void()>& callback) {
    if (TreasureBox* box = mountain().boxInCave()) {
        box->_ignoreTouch = true;
    }
    soundEffect::playEffectsfx(kGrindSound);
    // Rounding in the steps must not count as having passed the top.
    const auto afterStep = [this, callback, top = py() + travel()] {
        if (py() > top + 0.01) {
            // Ends the lifting cycle, which would otherwise go on beside the settling move.
            stopAllActions();
            mountain().stopFeedback();
            line({easing(Ease::SineIn, moveBy(0.4, {0, -10})), fn(callback)});
        } else if (TreasureBox* box = mountain().boxInCave();
                   box && !box->_isShowEff && py() > 0.8 * top) {
            box->openLight();
        }
    };
    cycle({liftStep(), fn(afterStep)});
}

void S_stoneDoor::closeDoor(const std::function<void()>& callback) {
    if (!isOpen()) {
        return;
    }
    setNodeStatus(Closed);
    if (TreasureBox* box = mountain().boxInCave()) {
        box->closeLight();
    }
    // _position must keep the door's closed place, even when initData has raised the node.
    line({easing(Ease::SineIn, moveTo(0.4, _position)), fn(callback)});
}

}  // namespace daytrip::mermaidpark
