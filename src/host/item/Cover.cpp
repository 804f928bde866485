/*
 * Lets a lid find its way back onto its box. initData saves the seat the layout gave it, and
 * placeItself uses that seat, or the box's centre if none was saved, and then tells the box that
 * it is covered.
 */
#include "host/item/Cover.h"

#include "host/Kit.h"
#include "host/item/Partners.h"

namespace daytrip {

namespace {

constexpr double kLidDepth = 10000;

}  // namespace

Cover::Cover(const Params& params, const ItemRow& row)
    : CatalogueItem(params, row), _matchName(params["matchName"].text("d_cup")) {}

void Cover::initData() {
    CatalogueItem::initData();
    // Only the layout knows where a lid sits on its box.
    if (owner() && owner()->as<LiddedBox>()) {
        saveParam("seat", point());
    }
}

bool Cover::suits(const Item& holder) const {
    return holder.isCategory(_matchName) || holder.isCategory("d_tray") ||
           holder.isCategory("d_diningcar");
}

bool Cover::placeItself() {
    Item* box = partnerAt<LiddedBox>(getInteractiveBox());
    // Only the first lidded box under the lid is tried; if it does not match, no other is looked
    // for.
    if (!box || box->_ignoreDetect || !box->isCategory(_matchName)) {
        return false;
    }
    const double x = box->dropPoint(getInteractiveBox()).x;
    if (x < 0 || x > box->cw()) {
        return false;
    }
    placeNode(*box, {.pos = _myInfo->params["seat"].point(box->center()), .z = kLidDepth});
    box->as<LiddedBox>()->closeCover();
    return true;
}

}  // namespace daytrip
