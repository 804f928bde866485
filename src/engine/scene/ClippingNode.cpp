/*
 * Draws its children through a clip that the stencil's alpha shapes. The stencil is a hidden
 * child, so the normal drawing of children passes it over and `visit` draws it separately.
 */
#include "engine/scene/ClippingNode.h"

#include <utility>

#include "engine/render/DrawList.h"

namespace daytrip {

ClippingNode::ClippingNode() {
    markKind(NodeKind<ClippingNode>::bit);
}

ClippingNode::ClippingNode(Node& stencil, double alphaThreshold, bool inverted) : ClippingNode() {
    _threshold = alphaThreshold;
    _inverted = inverted;
    setStencil(stencil);
}

ClippingNode::~ClippingNode() {
    unmarkKind(NodeKind<ClippingNode>::bit);
}

ClippingNode& ClippingNode::setStencil(Node& stencil) {
    // Setting the same stencil again must not remove it first.
    if (_stencil != &stencil) {
        _stencil.remove();
    }
    _stencil = stencil.to(*this).hide();
    return *this;
}

ClippingNode& ClippingNode::setAlphaThreshold(double threshold) {
    _threshold = threshold;
    return *this;
}

ClippingNode& ClippingNode::setInverted(bool inverted) {
    // Turned inside out, a clip shows what it hid, which may lie elsewhere.
    if (std::exchange(_inverted, inverted) != inverted) {
        forgetExtent();
    }
    return *this;
}

void ClippingNode::visit(DrawList& list, const Affine& parentToScreen, double parentAlpha) {
    const auto drawContent = [&] { Node::visit(list, parentToScreen, parentAlpha); };
    if (!_stencil || !isVisible()) {
        drawContent();
        return;
    }
    // The stencil is drawn with alpha 1, so fading the clipping node does not move the threshold:
    // at opacity 0.4, an opaque stencil would otherwise fail a threshold of 0.5.
    const auto drawStencil = [&] { visitHidden(*_stencil, list, parentToScreen * toParent(), 1); };
    list.clip(_threshold, _inverted, drawStencil, drawContent);
}

}  // namespace daytrip
