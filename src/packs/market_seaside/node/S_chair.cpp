/*
 * Tracks whether a chair is free and, for tag 2, whether it is folded. A seated role sets _status
 * to Taken, while an item leaves it Free and blocks the seat simply by being held. The folded
 * state is saved as a parameter and shown again by initData.
 */
#include "packs/market_seaside/node/S_chair.h"

#include "host/Kit.h"

namespace daytrip::seaside {
namespace {
constexpr int kFoldingTag = 2;
// Indexed by _tag - 1, so there must be an entry for each tag from 1 to 3.
constexpr Point kSeatOffsets[] = {{0, -20}, {0, -10}, {-5, -10}};
}  // namespace

S_chair::S_chair(const Params& params)
    : StaticNode(params), _openState(params["openState"].integerIn(Open, Folded, Open)) {
    _categoryName = "s_chair";
    _canPlaceRole = true;
    _tag = params["tag"].integerIn(1, 3, 1);
    _status = Free;
    _imgName = params["imgName"].text(fmt::format("seaside/static/chair/{}.png", _tag));
}

void S_chair::initData() {
    // Roles that are already on the chair at the start did not pass through staticJudgeNode, so
    // the seat is marked and the sitting pose set here.
    for (Role* role : heldRoles()) {
        _status = Taken;
        role->sitAction();
    }
    if (_tag == kFoldingTag && _openState == Folded) {
        showOpenState();
    }
}

bool S_chair::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point pos = dropPoint(box);
    if (!getChildrenNum() || _status != Free || pos.x <= 0 || pos.x >= cw()) {
        return false;
    }
    // For tag 3 and a width of 100 the seat is (45, -10), which puts a role at (45, 30) and an
    // item at (45, 70).
    const Point seat = Point{cw() / 2, 0} + kSeatOffsets[_tag - 1];
    if (Role* role = node.asRole(); role && role->_status == 1 && pos.y > -30) {
        _status = Taken;
        role->sitAction();
        role->standOn(*this, {.pos = seat + Point{0, 40}});
        return true;
    }
    if (node.isDynamic() && pos.y > 0 && box.width < 120) {
        node.standOn(*this, {.pos = seat + Point{0, 80}});
        return true;
    }
    return false;
}

void S_chair::roleTouchBegan(Role& role) {
    _status = Free;
    role.recovery();
}

void S_chair::onTouchBegan2(const Touch&) {
    // Only an empty chair folds, so nobody is left sitting on a folded one.
    if (tapWobble() && getChildrenNum() && _tag == kFoldingTag) {
        changeStatus();
    }
}

void S_chair::changeStatus() {
    _openState = _openState == Open ? Folded : Open;
    saveParam("openState", _openState);
    showOpenState();
}

void S_chair::showOpenState() {
    // Keeps a folded chair from being found as a place to drop things.
    _ignoreDetect = _openState == Folded;
    display(_openState == Folded ? "seaside/static/chair/2_1.png" : "seaside/static/chair/2.png");
    for (Node* child : getChildren()) {
        if (!child->as<Item>()) {
            child->visible(_openState == Open);
        }
    }
}

void S_chair::onExitTransitionStart() {
    saveParam("openState", _openState);
}

}  // namespace daytrip::seaside
