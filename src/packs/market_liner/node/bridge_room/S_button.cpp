/*
 * The button keeps no on or off state of its own: it looks up its screen in the main layer,
 * toggles it and picks its picture from the screen's _isOpen. It also enters itself in the layer's
 * list, where a tapped screen finds it.
 */
#include "packs/market_liner/node/bridge_room/S_button.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/bridge_room/S_screen.h"

namespace daytrip::liner {

S_button::S_button(const Params& params) : StaticNode(params) {
    _categoryName = "s_button";
    _tag = params["tag"].integerIn(1, 2, 1);
    _ignoreDetect = true;
}

void S_button::loadOther() {
    mainLayer()._btnTb.emplace_back(this);
}

void S_button::initData() {
    showState();
}

S_screen* S_button::screen() const {
    for (const Ref<S_screen>& screen : mainLayer()._screenTb) {
        // Button 1 belongs to screen 2, and button 2 to screen 3.
        if (screen && screen->_tag == _tag + 1) {
            return screen.get();
        }
    }
    return nullptr;
}

void S_button::onTouchBegan2(const Touch&) {
    touchAction();
}

void S_button::touchAction(bool fromScreen) {
    soundEffect::playEffectsfx(sfx::kButton);
    if (!fromScreen) {
        tapSquash({{1.1, 0.8}, {0.97, 1.05}});
    }
    if (S_screen* mine = screen()) {
        mine->toggle();
    }
    // Comes after the toggle, so the picture shows the new state.
    showState();
}

void S_button::showState() {
    const bool lit = screen() && screen()->_isOpen;
    display(fmt::format("liner/1/static/button/{}_{}.png", _tag, lit ? 2 : 1));
}

}  // namespace daytrip::liner
