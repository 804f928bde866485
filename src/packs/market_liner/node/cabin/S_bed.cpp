/*
 * Decides where a node dropped on the bed comes to rest: in one of two sleeping slots or on top of
 * the quilt. staticJudgeNode sends what can sleep to dealWithRoleNode and other dynamic items to
 * judgeDynamicNode, and puts a wide node that neither takes on the floor. `_sleepers` records who
 * holds each slot; sleepEvnet fills it, and a touch on the sleeper empties it through
 * stopSleepEvent. initData rebuilds that record from the nodes the bed already holds.
 */
#include "packs/market_liner/node/cabin/S_bed.h"

#include <algorithm>

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kLieDownSound{26102046};
constexpr SoundId kQuiltSound{26102052};
constexpr Point kLeftMouth{110, 240};
constexpr double kSlotSpacing = 150;
constexpr double kSleeperScale = 0.75;
constexpr double kSleeperZ = 285;
}  // namespace

S_bed::S_bed(const Params& params) : S_bed_lateral(params) {}

void S_bed::loadOther() {
    contentSize({380, 378.5});
    D::img("liner/2/static/bed/1.png").to(*this).p(cw() / 2 + 30, ch() / 2);
    _quilt = D::img("liner/2/static/bed/1_1.png").to(*this, kSleeperZ + 1).p(231, 145.7);
    D::img("liner/2/static/bed/1_2.png").to(*this, 900).p(275.2, 83.6);
}

void S_bed::initData() {
    // Those under the quilt come first: a pet that only rests on top must not take their slot.
    std::vector<Movable*> held = heldItems();
    // The exact z given to sleepers, 285, marks who lay under the quilt; the stable partition
    // keeps the held order within both groups.
    std::stable_partition(held.begin(), held.end(),
                          [](const Movable* node) { return node->z() == kSleeperZ; });
    for (Movable* node : held) {
        if (isNodeCanSleep(*node)) {
            initSleepEvnet(*node);
        }
    }
}

void S_bed::initSleepEvnet(Movable& node) {
    // The x in the node's params picks the slot: 130 gives Left, 260 gives Right. If that slot is
    // taken the other is tried, and with both taken the node stays as it is.
    Slot slot = node._myInfo->params["position"].point().x < 160 ? Left : Right;
    if (_sleepers[slot]) {
        slot = slot == Left ? Right : Left;
    }
    if (!_sleepers[slot]) {
        setSleepMouthPosByIndex(slot);
        node.scale(kSleeperScale * node._size).z(kSleeperZ);
        sleepEvnet(node, slot);
    }
}

bool S_bed::isNodeCanSleep(Movable& node) {
    const auto* item = node.as<DynamicNode>();
    return node.isRole() || (item && item->canSleep());
}

bool S_bed::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    const Point pos = dropPoint(box);
    if (pos.y >= 50 && pos.y < 300 && pos.x > 0) {
        // Within the bed's width a node that can sleep is tried for a slot only, so a full bed
        // never puts it on top.
        const bool sleeps = isNodeCanSleep(node) && pos.x < cw();
        if (sleeps ? dealWithRoleNode(pos, node)
                   : node.isDynamic() && judgeDynamicNode(pos, node)) {
            return true;
        }
    }
    // A refused node up to 200 wide is left to the caller; a wider one goes to the floor and
    // counts as taken.
    if (box.width <= 200) {
        return false;
    }
    placeFloor(node);
    return true;
}

bool S_bed::dealWithRoleNode(Point pos, Movable& node) {
    // With Left taken, a drop at x 100 goes Right. The reverse does not hold: a drop at 250 is
    // refused while Right is taken, even if Left is free.
    const Slot slot = pos.x < 180 && !_sleepers[Left] ? Left : Right;
    if (_sleepers[slot]) {
        return false;
    }
    setSleepMouthPosByIndex(slot);
    soundEffect::playEffectsfx(kLieDownSound);
    node.isRole() ? node.asRole()->lieAction() : node.as<DynamicNode>()->lieAction();
    partNodeFall(node);
    node.standOn(
        *this,
        {.pos = _sleepMouthPos, .z = kSleeperZ, .high = 0, .size = kSleeperScale * node._size});
    // Has to follow standOn, since sleepEvnet adds its offset to the point the node has by then.
    sleepEvnet(node, slot);
    return true;
}

void S_bed::partNodeFall(Movable& node) {
    if (Role* role = node.asRole()) {
        role->roleNodeFall();
    }
}

bool S_bed::judgeDynamicNode(Point pos, Movable& node) {
    const double half = node.getInteractiveBox().width / 2;
    // The quilt runs to the right as it comes forward.
    const double slant = 190 - pos.y;
    if (pos.y >= 200 && pos.x < cw()) {
        Tool::limitNodePos(pos, half, cw() - half - 30, 215, 230);
    } else if (pos.y < 200 && pos.x - slant < cw()) {
        const double shift = std::min(slant, 81.0);
        Tool::limitNodePos(pos, 10 + half + shift, cw() - half + shift, 110, 210);
    } else {
        return false;
    }
    node.standOn(*this, {.pos = pos, .high = 10, .size = node._size});
    return true;
}

void S_bed::setSleepMouthPosByIndex(Slot slot) {
    _sleepMouthPos = kLeftMouth + Point{slot == Left ? 0 : kSlotSpacing, 0};
}

void S_bed::sleepEvnet(Movable& node, Slot slot) {
    _sleepers[slot] = node;
    node.isRole() ? node.asRole()->play_sleep() : node.as<DynamicNode>()->play_sleep();
    node.p(node.point() + getRoleOffset(node));
}

void S_bed::stopSleepEvent(const Movable& node) {
    for (Ref<Movable>& sleeper : _sleepers) {
        if (sleeper.get() == &node) {
            sleeper = nullptr;
        }
    }
}

void S_bed::nodeTouchBegan(Movable& node) {
    stopSleepEvent(node);
}

void S_bed::roleTouchBegan(Role& role) {
    stopSleepEvent(role);
    role.setIgnoreDetect();
    role.recovery();
}

Rect S_bed::dropArea() const {
    return {30, 0, cw() + 20, ch()};
}

bool S_bed::canBeTouch(Point world) const {
    return TH::isTouchNotAlpha(*_quilt, world);
}

void S_bed::onTouchBegan2(const Touch& touch) {
    if (!_isTouch) {
        feedBack();
        _beganPos = touch.point;
        StaticNode::onTouchBegan2(touch);
    }
}

void S_bed::onTouchMoved2(const Touch& touch) {
    // Only sideways travel from the start counts: from x 200 a move to 204 is dropped, one to 206
    // passed on.
    if (std::abs(touch.point.x - _beganPos.x) > 5) {
        StaticNode::onTouchMoved2(touch);
    }
}

void S_bed::feedBack() {
    _isTouch = true;
    soundEffect::playEffectsfx(kQuiltSound);
    // The last step clears `_isTouch`, so new touches are ignored until the quilt has settled.
    _quilt->line({scaleBy(0.1, 1.02, 0.98), scaleTo(0.1, _size), fn([this] { _isTouch = false; })});
}

}  // namespace daytrip::liner
