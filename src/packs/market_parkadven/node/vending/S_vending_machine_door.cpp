/*
 * Draws a flap with two touch areas used in turn: the node itself while shut, the mask while open.
 * Both lead to doorEvent, and setOpen swaps them and saves the state. The door and the mask have
 * to be built before initData, which uses both.
 */
#include "packs/market_parkadven/node/vending/S_vending_machine_door.h"

#include "host/Kit.h"
#include "host/base/S_normal.h"
#include "packs/market_parkadven/layer/MainLayer.h"

namespace daytrip::parkadven {
namespace {

constexpr Point kHinge{0.5, 1};
constexpr double kOpenSkew = 5;
constexpr double kOpenScale = 0.4;

}  // namespace

S_vending_machine_door::S_vending_machine_door(const Params& params)
    : StaticNode(params), _isOpen(params["isOpen"].flag()) {
    _categoryName = "s_vending_machine_door";
    _ignoreDetect = true;
}

void S_vending_machine_door::onRender() {
    StaticNode::onRender();
    mainLayer()._vendingDoor = this;
}

void S_vending_machine_door::loadOther() {
    _door = D::img("parkadven/static/veding/3.png").to(*this).anchor(kHinge);
    // The node takes its size from the picture, and the hinge then sits in the middle of the upper
    // edge, so scaling shortens the flap upwards.
    contentSize(_door->contentSize());
    _door->p(cw() / 2, ch());
    loadMask();
}

void S_vending_machine_door::loadMask() {
    const Params params{{"position", _position},
                        {"contentSize", contentSize()},
                        {"name", "mask"},
                        {"anchor", kHinge},
                        {"z", 1}};
    // The mask is built in the parent, which puts its z of 1 among the node's siblings.
    S_normal& mask = MivoTool::build<S_normal>(*getParent(), params);
    mask.began = [flap = ref(this)](const Touch&) { flap->doorEvent(); };
    _mask = mask;
}

void S_vending_machine_door::initData() {
    setOpen(_isOpen);
    if (_isOpen) {
        // A flap that was left open takes its pose at once, without the swing.
        _door->scaleY(kOpenScale).skew(kOpenSkew, 0);
    }
}

void S_vending_machine_door::setOpen(bool open) {
    _isOpen = open;
    _ignoreTouch = open;
    _mask->_ignoreTouch = !open;
    saveParam("isOpen", open);
}

void S_vending_machine_door::doorEvent() {
    _isOpen ? closeDoor() : openDoor();
}

void S_vending_machine_door::openDoor() {
    if (!_isOpen) {
        setOpen(true);
        // A tap can come in mid-swing; without the stop, two animations would pull at the same
        // skew and scale.
        _door->stopAllActions().runAction(together({
            easing(Ease::BackOut, skewTo(0.5, kOpenSkew, 0)),
            easing(Ease::BackOut, scaleTo(0.5, 1, kOpenScale)),
        }));
    }
}

void S_vending_machine_door::closeDoor() {
    if (_isOpen) {
        setOpen(false);
        _door->stopAllActions().line({
            together(
                {easing(Ease::BackIn, skewTo(0.5, 0, 0)), easing(Ease::BackIn, scaleTo(0.5, 1))}),
            scaleBy(0.1, 0.97),
            scaleTo(0.05, 1),
        });
    }
}

}  // namespace daytrip::parkadven
