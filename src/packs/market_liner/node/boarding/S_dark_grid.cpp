#include "packs/market_liner/node/boarding/S_dark_grid.h"

#include <algorithm>

#include "host/Kit.h"
#include "host/base/S_normal.h"
#include "packs/market_liner/node/TouchMask.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kOpenSound{26103036};
constexpr SoundId kCloseSound{26103035};

struct Door {
    Point closed;
    Point open;
    Point overshoot;
    double z;
};

constexpr Door kDoors[] = {{{118, 60}, {88, 0}, {-2, -2}, 9999},
                           {{145, 106}, {166, 146}, {2, 2}, 9998}};
}  // namespace

S_dark_grid::S_dark_grid(const Params& params) : Storage(params), _isOpen(params["isOpen"].flag()) {
    _categoryName = "s_dark_grid";
}

void S_dark_grid::loadOther() {
    contentSize({260, 140});
    loadBase();
    loadDoor();
    loadMask();
    doorOverEvent();
}

void S_dark_grid::loadBase() {
    D::img("liner/1/static/dark_grid/1.png").to(*this, -1000).p(131, 78);
    D::img("liner/1/static/dark_grid/2.png")
        .to(*this)
        .p(130, 73)
        .cycle({fadeTo(1, 255), fadeTo(1, 180)});
}

void S_dark_grid::loadDoor() {
    for (std::size_t index = 0; index < _doorTb.size(); ++index) {
        const Door& door = kDoors[index];
        _doorTb[index] = D::img(fmt::format("liner/1/static/dark_grid/door/{}.png", index + 1))
                             .to(*this, door.z)
                             .p(_isOpen ? door.open : door.closed);
    }
}

void S_dark_grid::loadMask() {
    _closeTouchAreaTb = {loadForwardingMask(*this, {225, 30}, {102, 10}, 999),
                         loadForwardingMask(*this, {225, 30}, {153, 110}, 999)};
    _touchMask = loadForwardingMask(*this, {400, 300}, {cw() / 2, -60}, 9999);
    _touchMask->judge = [this](Movable& node) {
        sendToFloor(node, dropPoint(node.getBoundingBoxWorld()));
        return true;
    };
}

void S_dark_grid::doorOverEvent() {
    _ignoreTouch = _isOpen;
    _touchMask->_ignoreTouch = _isOpen;
    _touchMask->_ignoreDetect = _isOpen;
    for (const Ref<S_normal>& strip : _closeTouchAreaTb) {
        strip->_ignoreTouch = !_isOpen;
    }
    saveParam("isOpen", _isOpen);
}

void S_dark_grid::onExitTransitionStart() {
    saveParam("isOpen", _isOpen);
}

void S_dark_grid::onTouchBegan2(const Touch& touch) {
    doorEvent(touch.point);
    StaticNode::onTouchBegan2(touch);
}

void S_dark_grid::doorEvent(Point world) {
    const auto isHit = [world](const Ref<Sprite>& door) {
        return TH::isTouchNotAlpha(*door, world);
    };
    if (_isOpen) {
        closeDoor();
    } else if (std::ranges::any_of(_doorTb, isHit)) {
        openDoor();
    }
}

bool S_dark_grid::isDoorMove() const {
    return _doorTb.front()->actionCount() > 0;
}

void S_dark_grid::openDoor(bool noSnd) {
    if (isDoorMove()) {
        return;
    }
    if (!noSnd) {
        soundEffect::playEffectsfx(kOpenSound);
    }
    for (std::size_t index = 0; index < _doorTb.size(); ++index) {
        const Door& door = kDoors[index];
        _doorTb[index]->line({
            easing(Ease::SineOut, moveTo(0.8, door.open + door.overshoot)),
            moveTo(0.15, door.open),
            fn([this] {
                _isOpen = true;
                doorOverEvent();
            }),
        });
    }
}

void S_dark_grid::closeDoor(bool noSnd) {
    if (isDoorMove()) {
        return;
    }
    _isOpen = false;
    if (!noSnd) {
        soundEffect::playEffectsfx(kCloseSound);
    }
    doorOverEvent();
    for (std::size_t index = 0; index < _doorTb.size(); ++index) {
        const Door& door = kDoors[index];
        _doorTb[index]->line({easing(Ease::SineOut, moveTo(0.8, door.closed)),
                              moveBy(0.2, door.overshoot), moveTo(0.3, door.closed)});
    }
}

bool S_dark_grid::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    Point pos = dropPoint(box);
    if (node.isDynamic() && pos.x > 0 && pos.x < cw() && pos.y > 10 && box.height < 150 &&
        !node.carriesRole()) {
        Tool::limitNodePos(pos, 30 + box.width / 2, cw() - box.width / 2, 10, 60);
        stow(node, pos, Placing{}.high);
    } else {
        sendToFloor(node, pos);
    }
    return true;
}

void S_dark_grid::sendToFloor(Movable& node, Point foot) {
    foot.x > cw() || foot.x<0 || foot.y> 124 ? node.placeFloor() : placeFloor(node);
}

}  // namespace daytrip::liner
