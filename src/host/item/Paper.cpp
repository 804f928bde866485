/*
 * Crumples a tissue when it is lifted and tells the box it was built in.
 */
#include "host/item/Paper.h"

#include <utility>

#include "host/item/Partners.h"

namespace daytrip {

void Paper::initData() {
    CatalogueItem::initData();
    _box = owner();
}

void Paper::onLifted() {
    CatalogueItem::onLifted();
    setNodeStatus(Pulled);
    // Emptied as it is read, so only the first lift reports to the box.
    const Ref<Item> box = std::exchange(_box, nullptr);
    if (auto* dispenser = box ? box->as<PaperDispenser>() : nullptr) {
        dispenser->drawPaper(*this);
    }
}

}  // namespace daytrip
