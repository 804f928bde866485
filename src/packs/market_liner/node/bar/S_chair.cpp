/*
 * Decides what becomes of a node dropped on the chair: a standing role is seated, a small item set
 * down within limits, and the rest put on the floor or refused. `staticJudgeNode` asks `take` only
 * while `_status` is Free; seating a role makes it Taken, and a touch on the role frees it again.
 */
#include "packs/market_liner/node/bar/S_chair.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
// The data lists left, right, bottom and top, while the Rect holds a corner and a size: the
// defaults 4, 98, 55, 75 give x 4, y 55, width 94, height 20.
Rect readLimit(const Value& limit) {
    const auto at = [&limit](std::size_t index, double otherwise) {
        return limit[index].number(otherwise);
    };
    return {at(0, 4), at(2, 55), at(1, 98) - at(0, 4), at(3, 75) - at(2, 55)};
}
}  // namespace

S_chair::S_chair(const Params& params)
    : StaticNode(params),
      _isFlipX(params["isFlipX"].flag()),
      _areaTag(params["areaTag"].integer(1)),
      _limit(readLimit(params["info"]["limit"])) {
    _categoryName = "s_chair";
    _canPlaceRole = true;
    _status = Free;
}

void S_chair::loadOther() {
    Sprite& picture = D::img(fmt::format("liner/1/static/chair/{}.png", _tag)).flipX(_isFlipX);
    contentSize(picture.contentSize());
    picture.to(*this).p(center());
    _seatPos = _myInfo->params["info"]["seatPos"].point({cw() / 2, 90});
}

void S_chair::initData() {
    _status = heldRoles().empty() ? Free : Taken;
}

bool S_chair::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point pos = dropPoint(box);
    if (!node.isCategory("d_diningcar")) {
        if (_status == Free && pos.x > 0 && pos.x < cw() && take(node, pos, box.width)) {
            return true;
        }
        if (isBeyondBack(pos.x)) {
            return false;
        }
    }
    placeFloor(node);
    return true;
}

bool S_chair::take(Movable& node, Point pos, double width) {
    if (Role* role = node.asRole(); role && role->isStanding() && getChildrenNum() && pos.y > 0) {
        // Only a role makes the chair Taken; an item leaves it Free, but no role is seated while
        // an item is held.
        _status = Taken;
        pos = _seatPos - Point{0, role->sitAction()};
    } else if (node.isDynamic() && pos.y > _limit.y - 10 && width < std::abs(_limit.width)) {
        // With the default limits an item 30 wide has its middle kept between 19 and 83, so
        // neither side hangs over.
        Tool::limitNodePos(pos, _limit.x + width / 2, _limit.right() - width / 2, _limit.y,
                           _limit.top());
    } else {
        return false;
    }
    node.standOn(*this, {.pos = pos});
    return true;
}

bool S_chair::isBeyondBack(double x) const {
    if (_tag == 1 && _areaTag == 1) {
        return _isFlipX ? x > cw() : x < 0;
    }
    return _tag == 3 && _areaTag == 3 && x < 0;
}

void S_chair::roleTouchBegan(Role& role) {
    _status = Free;
    role.standUp();
}

}  // namespace daytrip::liner
