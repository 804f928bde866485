/*
 * Switches one tap of the drink machine and shows its state. A touch flips `_status` before it
 * calls the machine, which reads it back through `isOn`; when a tap stops, by touch or by its
 * timer, the machine calls `closeButton`.
 */
#include "packs/market_liner/node/bar/S_drink_button.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/bar/S_drink_machine.h"

namespace daytrip::liner {

S_drink_button::S_drink_button(const Params& params) : StaticNode(params) {
    _categoryName = "s_drink_button";
    _tag = params["tag"].integerIn(1, S_drink_machine::kTaps, 1);
    _status = params["status"].integerIn(Off, On, Off);
    _imgName = picture(Off);
    _ignoreDetect = true;
}

std::string S_drink_button::picture(int status) const {
    return fmt::format("liner/1/static/drinkmachine/button{}_{}.png", _tag, status);
}

void S_drink_button::loadOther() {
    // The machine finds a button by its place in this list, so the three must load in the order of
    // their tags, 1 first.
    mainLayer()._drinkButtons.emplace_back(this);
}

void S_drink_button::initData() {
    display(picture(_status));
}

void S_drink_button::onTouchBegan2(const Touch&) {
    buttonEvent();
}

void S_drink_button::buttonEvent() {
    _status = isOn() ? Off : On;
    display(picture(_status));
    S_drink_machine& machine = *mainLayer()._drinkMachine;
    machine.machineEvent(_tag);
    isOn() ? machine.machineShake() : machine.stopMachineShake();
}

void S_drink_button::closeButton() {
    _status = Off;
    display(picture(_status));
    mainLayer()._drinkMachine->stopMachineShake();
}

}  // namespace daytrip::liner
