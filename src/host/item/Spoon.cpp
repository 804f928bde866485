/*
 * While the spoon is dragged, a one-unit box at its head looks for a tub that can be dug, and a
 * hit loads food into the spoon.
 */
#include "host/item/Spoon.h"

#include "host/Kit.h"
#include "host/item/Partners.h"

namespace daytrip {

namespace {

constexpr SoundId kDigSound{26100002};
constexpr double kHeadHeight = 0.75;

}  // namespace

void Spoon::onDragged(const Touch&) {
    // Without this, further drag events would add more scoops.
    if (!heldItems().empty()) {
        return;
    }
    const Point head = convertToWorldSpace({cw() / 2, ch() * kHeadHeight});
    Item* item = partnerAt<Diggable>({head.x, head.y, 1, 1});
    const Diggable* tub = item ? item->as<Diggable>() : nullptr;
    if (tub && tub->_canDig) {
        MivoTool::loadDynamic("D_food", {{"tag", tub->_carryId}}, *this);
        soundEffect::playEffectsfx(kDigSound);
    }
}

}  // namespace daytrip
