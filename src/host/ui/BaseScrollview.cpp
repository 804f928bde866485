/*
 * Stacks the cells downwards from the bar's top edge and places them all afresh whenever one is
 * added or the scroll distance changes.
 */
#include "host/ui/BaseScrollview.h"

#include "host/Kit.h"
#include "host/ui/BaseItem.h"

namespace daytrip {

void BaseScrollview::onRender() {
    anchor(0.5, 0.5);
    loadDisplay();
    loadClippingNode();
}

void BaseScrollview::addItem(BaseItem& item) {
    _items.emplace_back(item);
    item._bar = this;
    item.to(*_mclip).render();
    layOut();
}

void BaseScrollview::scrollBy(double distance) {
    const double hidden = _itemsSpace * static_cast<double>(_items.size()) - ch();
    // Four cells of 100 in a bar of 250 hide 150, so the scroll stays within 0 to 150; where all
    // fit, it stays at 0.
    _scrolled = Tool::limit(_scrolled + distance, 0, std::max(hidden, 0.0));
    layOut();
}

void BaseScrollview::layOut() {
    double y = ch() - _itemsSpace / 2 + _scrolled;
    for (const Ref<BaseItem>& item : _items) {
        item->p(cw() / 2, y);
        y -= _itemsSpace;
    }
}

}  // namespace daytrip
