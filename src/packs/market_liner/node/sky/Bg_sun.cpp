/*
 * Keeps the sun's glow in _shine, hung on the sun's parent at the arrival point. As it is no child
 * of the sun, hiding and showing must address it separately.
 */
#include "packs/market_liner/node/sky/Bg_sun.h"

#include "host/Kit.h"

namespace daytrip::liner {

void Bg_sun::showRadiance() {
    loadSunshine();
    _shine->stopAllActions().to(*getParent(), 10000).p(_enterPos).opacity(0);
    for (Node* halo : _shine->getChildren()) {
        halo->opacity(0).line({fadeTo(0.5, 255)});
    }
}

void Bg_sun::removeRadiance() {
    if (_shine) {
        for (Node* halo : _shine->getChildren()) {
            halo->line({fadeTo(0.5, 0)});
        }
        // Waits out the halos' half-second fade before removing their node.
        _shine->line({delay(0.5), removeSelf()});
    }
    _back_shine->line({fadeTo(1, 0)});
}

void Bg_sun::setShown(bool shown) {
    visible(shown);
    if (_shine) {
        _shine->visible(shown);
    }
}

}  // namespace daytrip::liner
