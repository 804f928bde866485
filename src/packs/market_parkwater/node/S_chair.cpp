/*
 * Decides what the lounger takes when something is let go over it. A seated role sets `_status` to
 * `Taken`, which turns away everything else until that role is touched. Things leave it `Free`, so
 * more of them may follow, but no role can sit down among them.
 */
#include "packs/market_parkwater/node/S_chair.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr double kWidestItem = 150;

}  // namespace

S_chair::S_chair(const Params& params) : StaticNode(params) {
    _categoryName = "s_chair";
    _tag = params["tag"].integerIn(1, 2, 1);
    _imgName = picturePath(fmt::format("chair/{}", _tag));
    _canPlaceRole = true;
    _status = Free;
}

void S_chair::onRender() {
    StaticNode::onRender();
    setNodeRect();
}

// Both loungers have one shape.
void S_chair::setNodeRect() {
    _center = {150, 60};
    _rect = {75, 55, 145, 13};
}

void S_chair::initData() {
    // The status is worked out from the roles already held, so it needs no saving of its own.
    _status = heldRoles().empty() ? Free : Taken;
}

bool S_chair::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point foot = dropPoint(box);
    if (foot.x <= 0 || foot.x >= cw() || foot.y <= -80 || _status != Free) {
        return false;
    }
    if (Role* role = node.asRole(); role && role->isStanding() && heldItems().empty()) {
        _status = Taken;
        role->placeNode(*this, {.pos = _center - Point{0, role->sitAction()}});
        return true;
    }
    if (!node.isDynamic() || box.width >= kWidestItem) {
        return false;
    }
    // Keeps the whole width on the lounger: a thing 45 wide may stand from 75 + 22.5 = 97.5 to 220
    // - 22.5 = 197.5, at a height of 55 to 68.
    Tool::limitNodePos(foot, _rect.x + box.width / 2, _rect.right() - box.width / 2, _rect.y,
                       _rect.top());
    node.standOn(*this, {.pos = foot});
    return true;
}

void S_chair::roleTouchBegan(Role& role) {
    _status = Free;
    role.standUp();
}

}  // namespace daytrip::parkwater
