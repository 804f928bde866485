/*
 * Moves the world root within its limits and shifts the pinned node against it, so that it stays
 * on the screen's origin.
 */
#include "host/world/WorldRoot.h"

#include <algorithm>

namespace daytrip {

void FixedNode::quitAllIcons() {
    const auto& root = static_cast<WorldRoot&>(*getParent());
    for (Node* icon : getChildren()) {
        // The darkness must stay, should it hang here.
        if (root._mask != icon) {
            icon->unbindTouch().line({fadeOut(0.2), hideSelf()});
        }
    }
}

void WorldRoot::scrollTo(double x) {
    px(std::max(std::min(x, maxX), minX));
    holdFixedNode();
}

void WorldRoot::holdFixedNode() {
    if (_fixedNode) {
        _fixedNode->p(convertToNodeSpace({}));
    }
}

}  // namespace daytrip
