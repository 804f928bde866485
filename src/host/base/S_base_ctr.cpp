/*
 * Turns touches on a control stand into orders for its ride. A touch on the left part drags the
 * knob, one on the right presses the nearer button. State is saved as it changes, and the ride is
 * looked up through `targetMachine` each time, so the stand also works without one.
 */
#include "host/base/S_base_ctr.h"

#include "host/Kit.h"

namespace daytrip {

S_base_ctr::S_base_ctr(const Params& params)
    : StaticNode(params),
      _isOpen(params["isOpen"].flag(false)),
      _speedBtnY(params["speedBtnY"].number(_minY)) {
    _categoryName = "s_base_ctr";
}

void S_base_ctr::loadOther() {
    display(_prePath + "base.png");
    if (_needShadow) {
        D::img(_prePath + "shadow.png").to(*this, -1).p(_configTb.shadow);
    }
    D::img(_prePath + "mask.png").to(*this, 1).p(_configTb.mask);
    // Limited here as well as on a slide, because a subclass may have set its own range after the
    // value was read.
    _speedBtnY = Tool::limit(_speedBtnY, _minY, _maxY);
    _speedBtn = D::img(_prePath + "speed.png").to(*this, 2).p(_configTb.speed, _speedBtnY);
    _btn1 = make<Sprite>().to(*this, 1).p(_configTb.btn1);
    _btn2 = make<Sprite>().to(*this, 1).p(_configTb.btn2);
    showButtons();
}

double S_base_ctr::getRate() const {
    // With the range 40 to 160, a knob at 100 gives 60 / 120 = 0.5.
    return Tool::limit((_speedBtnY - _minY) / (_maxY - _minY), 0, 1);
}

void S_base_ctr::onTouchBegan2(const Touch& touch) {
    // Small fingers need not be exact: each control takes its whole part of the stand.
    const Point finger = convertToNodeSpace(touch.point);
    // The border is halfway between knob and buttons: (67.5 + 146) / 2 = 106.75.
    if (finger.x < (_configTb.speed + _configTb.btn1.x) / 2) {
        // Taken before the knob jumps to the finger, so a plain tap on the slot counts as a change
        // too.
        _rateAtGrab = getRate();
        slideKnob(touch.point);
        return;
    }
    const bool on = PT::distance(finger, _configTb.btn1) < PT::distance(finger, _configTb.btn2);
    soundEffect::playEffectsfx(sfx::kButton);
    (on ? _btn1 : _btn2)->stopAllActions().line({scaleTo(0.06, 0.88), scaleTo(0.1, 1)});
    // The button that is already lit still bounces, but the ride gets no second order.
    if (on != _isOpen) {
        switchTo(on);
    }
}

void S_base_ctr::onTouchMoved2(const Touch& touch) {
    // Tests whether a rate is held, not its value, so a grab at rate 0 drags as well.
    if (_rateAtGrab) {
        slideKnob(touch.point);
    }
}

void S_base_ctr::onTouchEnded2(const Touch&) {
    const std::optional<double> before = std::exchange(_rateAtGrab, std::nullopt);
    if (!before || *before == getRate()) {
        return;
    }
    soundEffect::playEffectsfx(sfx::kLampSwitch);
    // A ride that is off is not told; the new height is saved and `getRate` gives it later.
    if (Ride* ride = targetMachine(); ride && _isOpen) {
        ride->changeSpeed();
    }
}

void S_base_ctr::slideKnob(Point finger) {
    _speedBtnY = Tool::limit(convertToNodeSpace(finger).y, _minY, _maxY);
    _speedBtn->py(_speedBtnY);
    saveParam("speedBtnY", _speedBtnY);
}

void S_base_ctr::stopEvent() {
    switchTo(false);
}

void S_base_ctr::switchTo(bool on) {
    _isOpen = on;
    saveParam("isOpen", on);
    showButtons();
    // The ride comes last, so that it finds `_isOpen` and the buttons already switched.
    if (Ride* ride = targetMachine()) {
        on ? ride->turnOn() : ride->turnOff();
    }
}

void S_base_ctr::showButtons() {
    _btn1->display(_prePath + (_isOpen ? "btn1_2.png" : "btn1_1.png"));
    _btn2->display(_prePath + (_isOpen ? "btn2_1.png" : "btn2_2.png"));
}

}  // namespace daytrip
