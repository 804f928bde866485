/*
 * Seats one role at a time and plays a flush on a tap or when the role leaves. `_canTouch` carries
 * the seat's state: `initData` derives it from the roles held, `staticJudgeNode` clears it and
 * `roleTouchBegan` sets it again. Each flush stops the one before it first, so sounds and
 * movements do not pile up.
 */
#include "host/base/S_baseClosestool.h"

#include "host/Kit.h"

namespace daytrip {
namespace {
constexpr double kFlushSeconds = 1.5;
constexpr double kSeatHeight = 72;
}  // namespace

S_baseClosestool::S_baseClosestool(const Params& params) : StaticNode(params) {
    _categoryName = "s_closestool";
    _imgName = "common/closestool/bowl.png";
    _canPlaceRole = true;
}

void S_baseClosestool::loadOther() {
    _water = D::img("common/closestool/water.png").to(*this, 1).p(cw() / 2, kSeatHeight);
    _handle = D::img("common/closestool/handle.png").to(*this, 1).anchor(0.2, 0.5).p(74, 132);
}

void S_baseClosestool::initData() {
    _canTouch = heldRoles().empty();
}

void S_baseClosestool::onTouchBegan2(const Touch&) {
    if (tapSquash(kTapBounce)) {
        stopPumpAct();
        pumping(kFlushSeconds);
    }
}

bool S_baseClosestool::staticJudgeNode(Movable& node) {
    Role* role = node.asRole();
    if (!role || !_canTouch) {
        return false;
    }
    _canTouch = false;
    const Seat seat = judgeRoleNode(*role, dropPoint(role->getInteractiveBox()));
    role->placeNode(*this, {.pos = seat.pos, .size = seat.scale});
    return true;
}

S_baseClosestool::Seat S_baseClosestool::judgeRoleNode(Role& role, Point) {
    // The seat's height is lowered by what `sitAction` returns, and the drop point plays no part;
    // an override may use it.
    return {{cw() / 2, kSeatHeight - role.sitAction()}, role._size};
}

void S_baseClosestool::roleTouchBegan(Role&) {
    _canTouch = true;
    stopPumpAct();
    pumping(kFlushSeconds);
}

void S_baseClosestool::pumping(double seconds) {
    _flushSound = soundEffect::playEffectsfx(sfx::kFlush);
    _handle->line({rotateTo(0.15, 50), rotateTo(0.15, 0)});
    // Two moves of a sixth each, three times over, fill the whole time: 1.5 seconds gives 0.25 a
    // move.
    _water->cycle({scaleTo(seconds / 6, 1.2, 0.7), scaleTo(seconds / 6, 1)}, 3);
}

void S_baseClosestool::stopPumpAct() {
    _flushSound = sound::stopSound(_flushSound);
    // A stopped action leaves its node halfway, so the rest pose is put back by hand.
    _handle->stopAllActions().rotate(0);
    _water->stopAllActions().scale(1);
}

}  // namespace daytrip
