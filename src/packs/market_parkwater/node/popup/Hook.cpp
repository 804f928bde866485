/*
 * Draws the float and hook as one picture, anchored off its middle at 0.63 across and 0.65 up.
 */
#include "packs/market_parkwater/node/popup/Hook.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {

void Hook::onRender() {
    centrePicture(*this, "popup/rod/2", center() + Point{2, 0}, 50).anchor(0.63, 0.65);
}

}  // namespace daytrip::parkwater
