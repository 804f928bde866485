/*
 * Hangs the rope picture by its top end from the node, then turns and stretches it to the hook
 * whenever the pop-up has moved both.
 */
#include "packs/market_parkwater/node/popup/FishingLine.h"

#include <cmath>

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/popup/FishingPopup.h"
#include "packs/market_parkwater/node/popup/Hook.h"

namespace daytrip::parkwater {

void FishingLine::onRender() {
    _rope = centrePicture(*this, "popup/rod/3", {0, 0}).anchor(0.5, 1);
}

void FishingLine::fixedUpdate() {
    const Point hook = _main._hook->point();
    // With the hook straight below, the angle up from it is 90 and the turn is 0; coinciding
    // points give the same turn and a length of 0.
    rotate(90 - getAngle(hook, point()));
    _rope->scaleY(PT::distance(hook, point()) / _rope->ch());
}

double FishingLine::getAngle(Point from, Point to) {
    return from == to ? 90 : degrees(std::atan2(to.y - from.y, to.x - from.x));
}

}  // namespace daytrip::parkwater
