/*
 * Switches the speaker show of the drinks shop that holds it. The state comes from the params, is
 * flipped by a tap and is saved at once and again on exit. loadOther must run before initData,
 * since it fetches the speaker that a stored Playing state sets going. With another parent
 * _soundBox stays empty, and a tap then only clicks and flips the state.
 */
#include "packs/market_parkwater/node/shop/S_soundBox.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/shop/S_drinksshop.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kTapSound{26102052};

}  // namespace

S_soundBox::S_soundBox(const Params& params)
    : StaticNode(params), _openTag(params["openTag"].integerIn(Playing, Silent, Playing)) {
    _categoryName = TAG;
    _ignoreDetect = true;
}

void S_soundBox::loadOther() {
    contentSize({160, 160});
    if (const auto* shop = getParent()->as<S_drinksshop>()) {
        _soundBox = shop->_voicebox;
    }
}

void S_soundBox::initData() {
    if (_openTag == Playing) {
        playSound();
    }
}

void S_soundBox::onTouchBegan2(const Touch&) {
    soundEffect::playEffectsfx(kTapSound);
    _openTag = _openTag == Playing ? Silent : Playing;
    saveParam("openTag", _openTag);
    _openTag == Playing ? playSound() : stopSound();
}

void S_soundBox::playSound() {
    if (_soundBox) {
        _show.start(*_soundBox, _size, _soundBox->center());
    }
}

void S_soundBox::stopSound() {
    if (_soundBox) {
        _show.stop(*_soundBox, _size);
    }
}

void S_soundBox::onExitTransitionStart() {
    saveParam("openTag", _openTag);
}

}  // namespace daytrip::parkwater
