/*
 * Decides what becomes of a thing let go at the chair: take looks for a place on it, and
 * staticJudgeNode puts what take refuses on the floor. _status guards the seat. It is taken when
 * initData finds a held role or take seats one, and free again when a sitting role is touched;
 * while it is taken, nothing else is accepted.
 */
#include "packs/market_skiresort/node/summit/S_chair.h"

#include "host/Kit.h"

namespace daytrip::skiresort {
namespace {
constexpr double kLowestFoot = 10;
constexpr double kHighestFoot = 140;
constexpr double kWidestItem = 135;
constexpr double kInFront = -50;
}  // namespace

S_chair::S_chair(const Params& params) : StaticNode(params) {
    _categoryName = "s_chair";
    _imgName = "skiresort/static/grillhouse/chair.png";
    _canPlaceRole = true;
    _tag = params["tag"].integerIn(1, kMirroredTag, 1);
    _status = Free;
}

void S_chair::onRender() {
    StaticNode::onRender();
    setNodeRect();
}

void S_chair::setNodeRect() {
    _center = {50, 60};
    _rect = {0, 53, 100, 20};
}

void S_chair::initData() {
    for (Role* role : heldRoles()) {
        role->sitAction();
        // Divides out the chair's own scale: for _size 1 on a chair scaled to 0.8 the role gets
        // 1.25, and 1.25 x 0.8 is 1 again.
        role->scale(role->_size / scale());
        _status = Taken;
    }
}

bool S_chair::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point foot = dropPoint(box);
    if (const std::optional<Point> target = take(node, foot, box.width)) {
        node.standOn(*this, {.pos = *target});
    } else if (foot.x < 0 || foot.x > ch() || _tag != kMirroredTag) {
        placeFloor(node, kInFront);
    } else {
        placeFloor(node, {}, false);
    }
    return true;
}

/// Where the node's foot goes, if the chair has room for it; a role then sits down.
std::optional<Point> S_chair::take(Movable& node, Point foot, double width) {
    if (foot.y <= kLowestFoot || foot.y > kHighestFoot || _status != Free) {
        return {};
    }
    if (Role* role = node.asRole(); role && role->isStanding() && heldItems().empty()) {
        _status = Taken;
        return _center - Point{0, role->sitAction()};
    }
    if (node.isDynamic() && width < kWidestItem) {
        // Half the width is kept clear at either end, so the foot of a thing 40 wide is held
        // between x 20 and x 80.
        Tool::limitNodePos(foot, _rect.x + width / 2, _rect.right() - width / 2, _rect.y,
                           _rect.top());
        return foot;
    }
    return {};
}

void S_chair::roleTouchBegan(Role& role) {
    if (!role.isStanding()) {
        _status = Free;
        role.standUp();
    }
}

}  // namespace daytrip::skiresort
