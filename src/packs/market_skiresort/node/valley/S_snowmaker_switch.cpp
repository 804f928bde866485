/*
 * Keeps the spray and the ground drifts in line with isOpen: initData sets them at once,
 * onSwitched with a fade of two seconds. initData also enters this object in the main layer, where
 * the cannon finds it to pass on taps.
 */
#include "packs/market_skiresort/node/valley/S_snowmaker_switch.h"

#include "host/Kit.h"
#include "packs/market_skiresort/layer/MainLayer.h"

namespace daytrip::skiresort {
namespace {
/// The cannon's mouth, in the world.
constexpr Point kMuzzle{4280, 195};
constexpr double kDriftSeconds = 2;
}  // namespace

void S_snowmaker_switch::initData() {
    Furniture::initData();
    mainLayer()._snowmakerSwitch = this;
    _spray = Tool::createParticle("snowmaker", MivoTool::rootNode(), false).p(kMuzzle).z(300);
    if (!isOpen()) {
        _spray->stopSystem();
    }
    for (const Ref<Sprite>& drift : mainLayer()._groundSnows) {
        drift->visible(isOpen()).opacity(isOpen() ? 255 : 0);
    }
}

void S_snowmaker_switch::onSwitched() {
    isOpen() ? _spray->resetSystem() : _spray->stopSystem();
    for (const Ref<Sprite>& drift : mainLayer()._groundSnows) {
        // A fade still running from the last switch is stopped first, and show undoes the hiding
        // in initData.
        drift->stopAllActions().show().line({fadeTo(kDriftSeconds, isOpen() ? 255 : 0)});
    }
}

}  // namespace daytrip::skiresort
