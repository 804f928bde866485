/*
 * Shows and fades the mud on a pet, and wakes the pet when it is lifted.
 */
#include "host/item/Pet.h"

#include "host/Kit.h"

namespace daytrip {

Pet::Pet(const Params& params, const ItemRow& row) : CatalogueItem(params, row) {
    _petType = _typeName;
}

void Pet::loadOther() {
    if (row().blot && !_myInfo->params["isClean"].flag()) {
        const std::string awake = row().pictureOf(_tag, Awake);
        // A path such as "pets/d_cat_1" is cut at its last underscore and gives
        // "pets/d_cat_blot.png".
        _blot = addOverlay(awake.substr(0, awake.rfind('_')) + "_blot.png", 1);
    }
}

void Pet::cleanBlot(double seconds) {
    if (_blot) {
        // Saved before the fade, so a pet rebuilt halfway through has no mud.
        saveParam("isClean", true);
        _blot->stopAllActions().line({fadeTo(seconds, 0), removeSelf()});
    }
}

void Pet::onLifted() {
    CatalogueItem::onLifted();
    // Comes after the base call, so waking wins over the row's liftedStatus.
    recovery();
}

}  // namespace daytrip
