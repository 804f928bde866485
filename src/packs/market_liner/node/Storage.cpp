/*
 * Switches detection off for things as they are stowed or found here at the start, and on again
 * when they are touched.
 */
#include "packs/market_liner/node/Storage.h"

#include "host/Kit.h"

namespace daytrip::liner {

void Storage::initData() {
    for (Movable* node : heldItems()) {
        // Saved things did not pass through stow() this time, so they are marked here.
        if (isStowed(*node)) {
            setIgnoreDetct(*node);
        }
    }
}

void Storage::stow(Movable& node, Point foot, double high) {
    node.standOn(*this, {.pos = foot, .high = high});
    setIgnoreDetct(node);
}

void Storage::setIgnoreDetct(Movable& node) {
    Tool::cascadeSetIgnoreDetect(node, true);
}

void Storage::nodeTouchBegan(Movable& node) {
    Tool::cascadeSetIgnoreDetect(node, false);
}

void Storage::roleTouchBegan(Role& role) {
    role.setIgnoreDetect(false);
}

}  // namespace daytrip::liner
