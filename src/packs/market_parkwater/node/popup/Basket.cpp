/*
 * Draws the basket in two layers, the front one at depth 1000 so that the rod, added at 999,
 * stands behind it.
 */
#include "packs/market_parkwater/node/popup/Basket.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {

void Basket::onRender() {
    contentSize({200, 150}).bindTouch();
    standPicture(*this, "popup/basket_2", {100, 45.9});
    standPicture(*this, "popup/basket_1", {100, 0}, 1000);
}

}  // namespace daytrip::parkwater
