/*
 * Sorts each touch on a cell into tap, drag or scroll. The first move to go beyond `kTapTravel`
 * decides, and the two flags hold that choice until the next touch begins. A scroll goes to the
 * bar and a drag to the subclass's hooks, while a tap reaches only `beganEven` and `endedEvenAll`.
 */
#include "host/ui/BaseItem.h"

#include "host/Kit.h"
#include "host/ui/BaseScrollview.h"

namespace daytrip {
namespace {

/// A touch that travels less is a tap.
constexpr double kTapTravel = 14;
constexpr double kFallHeight = 30;

}  // namespace

BaseItem::BaseItem(int id, std::string image, Node& layer)
    : _id(id), _image(std::move(image)), _layer(layer) {
    bindTouch();
}

bool BaseItem::hitTest(Point world) const {
    return _bar && _bar->isTouchInside(world) && isTouchInside(world);
}

bool BaseItem::onTouchBegan(const Touch& touch) {
    _isMoveUi = false;
    _isMoveBar = false;
    playClickSound();
    beganEven(touch);
    return true;
}

void BaseItem::onTouchMoved(const Touch& touch) {
    const Point travel = touch.point - touch.start;
    if (!_isMoveUi && !_isMoveBar && travel.length() > kTapTravel) {
        // Scrolling needs a stroke at least twice as steep as it is wide: (10, 18) drags, as 10 >
        // 9, while (10, 20) scrolls.
        _isMoveUi = std::abs(travel.x) > std::abs(travel.y) / 2;
        _isMoveBar = !_isMoveUi;
        if (_isMoveUi) {
            _move = createMoveNode(touch.point);
            _offset = _move->point() - touch.point;
        }
    }
    if (_isMoveBar) {
        _bar->scrollBy(touch.delta.y);
    } else if (_isMoveUi) {
        movedEven(touch);
    }
}

void BaseItem::onTouchEnded(const Touch& touch) {
    _isTouch = false;
    if (_isMoveUi) {
        endedEven(touch);
    }
    endedEvenAll(touch);
}

void BaseItem::fallDown() {
    _content->line(
        {moveBy(0, {0, kFallHeight}), easing(Ease::BackOut, moveBy(0.25, {0, -kFallHeight}))});
}

}  // namespace daytrip
