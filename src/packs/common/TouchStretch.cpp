/*
 * Files items in the touch-area map by type, cell number as text and node id, and notes the same
 * numbers in each item's `_areaTable`.
 */
#include "packs/common/TouchStretch.h"

#include <fmt/format.h>

#include "host/world/MivoTool.h"

namespace daytrip {

void TouchStretch::insertTouchTab(Item& node) const {
    MivoTool::clearNodeData(node);
    node._areaTable = {};
    auto& cells = MivoTool::mapTable()[node._myType];
    for (int number = first; number <= last; ++number) {
        // With `first` 3 and `last` 5 the item lands in cells "3", "4" and "5". The id as key
        // keeps it single in each.
        cells[fmt::format("{}", number)][node.id()] = node;
        node._areaTable.push_back(number);
    }
}

void TouchStretch::childInsertTouchTab(Node& node) const {
    // Filing moves nothing, but a child's own hooks may; walk a copy.
    const std::vector<Node*> children = node.children();
    for (Node* child : children) {
        auto* item = child->as<Item>();
        if (item && !item->_categoryName.empty()) {
            insertTouchTab(*item);
            childInsertTouchTab(*item);
        }
    }
}

}  // namespace daytrip
