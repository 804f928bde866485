/*
 * Turns the chest's rays on and off and reports the chest to the cave that owns it.
 */
#include "host/item/TreasureBox.h"

#include "host/Kit.h"
#include "host/item/Partners.h"

namespace daytrip {

namespace {

constexpr const char* kRays = "common/treasurebox/light.png";
constexpr double kTurnSeconds = 12;

}  // namespace

void TreasureBox::initData() {
    CatalogueItem::initData();
    // A chest that is loaded inside the cave is reported just like one dropped there.
    onPlaced();
}

void TreasureBox::openLight() {
    _ignoreTouch = false;
    _isShowEff = true;
    // Repeated calls keep the rays that are already turning instead of adding another set.
    if (!_rays) {
        _rays = D::img(kRays).to(*this, -10).p(center()).opacity(0);
        _rays->line({fadeIn(0.5)});
        _rays->cycle({rotateBy(kTurnSeconds, 360)});
    }
}

void TreasureBox::closeLight() {
    _isShowEff = false;
    _rays.remove();
}

void TreasureBox::onLifted() {
    CatalogueItem::onLifted();
    closeLight();
}

void TreasureBox::onPlaced() {
    if (auto* cave = owner() ? owner()->as<TreasureCave>() : nullptr) {
        cave->keepTreasure(*this);
    }
}

}  // namespace daytrip
