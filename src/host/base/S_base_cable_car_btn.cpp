/*
 * Shows a park's button up or down and passes a press on to the car around it. `_isOpen` means
 * pressed, and a pressed button takes no touch. Own and absent parks start that way, so neither
 * can start a journey.
 */
#include "host/base/S_base_cable_car_btn.h"

#include "host/Kit.h"
#include "host/base/S_base_cable_car.h"

namespace daytrip {
namespace {
constexpr Point kIconUp{25.8, 26.5};
constexpr Point kIconDown{28.8, 29.5};
}  // namespace

S_base_cable_car_btn::S_base_cable_car_btn(const Params& params, std::string prePath)
    : StaticNode(params),
      _downloadStatus(params["downloadStatus"].integer(1)),
      _isOpen(params["isOpen"].flag() || _downloadStatus == 0),
      _prePath(std::move(prePath)) {
    _categoryName = "s_cable_car_btn";
    _anchor = {0.5, 0.5};
    _ignoreDetect = true;
}

void S_base_cable_car_btn::loadOther() {
    _btn = D::img(_prePath + "btn/1.png").to(*this);
    contentSize(_btn->contentSize());
    _icon = D::img(fmt::format("common/cablecar/icon/{}.png", _tag)).to(*this, 1).p(kIconUp);
    changeBtnImg();
}

void S_base_cable_car_btn::onTouchBegan2(const Touch&) {
    if (_isOpen) {
        return;
    }
    // Set before the journey starts, so a second tap is ignored.
    _isOpen = true;
    soundEffect::playEffectsfx(sfx::kButton);
    changeBtnImg();
    // The button must stand in a cable car; with any other parent the reference cast throws.
    dynamic_cast<S_base_cable_car&>(*itemAround(getParent())).changeScene(_tag);
}

void S_base_cable_car_btn::changeBtnImg() {
    _btn->display(_prePath + (_isOpen ? "btn/2.png" : "btn/1.png"));
    _btn->p(center() + Point{0, _isOpen ? 1 : 0});
    for (Sprite* part : {_btn.get(), _icon.get()}) {
        _isOpen ? Tool::shaderTurnGrey(*part, 0) : Tool::shaderGreyRecover(*part, 0);
    }
    // The raised place needs no branch: `loadOther` and `resetBtn` set it themselves.
    if (_isOpen) {
        _icon->p(kIconDown);
    }
}

void S_base_cable_car_btn::resetBtn() {
    if (_downloadStatus == 0) {
        return;
    }
    _isOpen = false;
    _btn->p(center()).display(_prePath + "btn/1.png");
    Tool::shaderGreyRecover(*_btn, 0.5);
    Tool::shaderGreyRecover(_icon->p(kIconUp), 0.5);
}

}  // namespace daytrip
