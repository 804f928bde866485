/*
 * Builds the barrel from three layered pictures and squashes it briefly on request; landed fish
 * take depths of 779 to 829, which puts them behind the layers at 999 and 1000.
 */
#include "packs/market_parkwater/node/popup/Barrel.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {

void Barrel::onRender() {
    contentSize({250, 280}).bindTouch();
    standPicture(*this, "popup/barrel_1", {120.4, 154.1});
    standPicture(*this, "popup/barrel_3", {125.6, 111.7}, 999);
    standPicture(*this, "popup/barrel_2", {127, 0}, 1000);
}

void Barrel::barrelAction() {
    line({scaleTo(0.1, 0.95, 1.05), scaleTo(0.1, 1), scaleTo(0.1, 1.05, 0.95), scaleTo(0.1, 1)});
}

}  // namespace daytrip::parkwater
