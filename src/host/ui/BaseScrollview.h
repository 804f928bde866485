#pragma once

#include "engine/scene/Node.h"

namespace daytrip {

class BaseItem;

/// An upright bar of cells that a finger scrolls, anchored at its middle. A subclass gives it its
/// size and its clip; cells are added once it has been rendered.
class BaseScrollview : public Node {
public:
    /// `showNum` cells are in view at once; with a fraction, the last one peeps in.
    explicit BaseScrollview(double showNum) : _showNum(showNum) {}

    void onRender() override;

    /// Adds a cell below the others and renders it.
    void addItem(BaseItem& item);
    const std::vector<Ref<BaseItem>>& items() const { return _items; }
    /// Moves the cells up, or down for a negative distance, as far as they go.
    void scrollBy(double distance);

protected:
    /// Sets the content size.
    virtual void loadDisplay() = 0;
    /// Sets `_itemsSpace` and makes `_mclip`, the cells' parent, whose space is the bar's.
    virtual void loadClippingNode() = 0;

    double _showNum;
    double _itemsSpace = 0;
    Ref<Node> _mclip;

private:
    void layOut();

    std::vector<Ref<BaseItem>> _items;
    double _scrolled = 0;
};

}  // namespace daytrip
