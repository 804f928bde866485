/*
 * Turns each hole to its own angle, draws it and fills it; every fish made here also joins the
 * popup's _turnTableFishes, and the turntable starts its next level only when that list is empty.
 */
#include "packs/market_parkwater/node/popup/TurntableHole.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/popup/Fish.h"
#include "packs/market_parkwater/node/popup/FishingPopup.h"

namespace daytrip::parkwater {

void TurntableHole::onRender() {
    rotate(_angle);
    centrePicture(*this, "popup/turntablehole", center());
    loadFish();
}

Fish& TurntableHole::loadFish() {
    Fish& fish = make<Fish>(_main, RD::number(1, 5), _angle);
    fish.to(*this, 1).p(center() + Point{0, 5}).render();
    _main._turnTableFishes.emplace_back(fish);
    return fish;
}

}  // namespace daytrip::parkwater
