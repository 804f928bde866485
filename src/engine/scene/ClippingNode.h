#pragma once

#include "engine/scene/Chained.h"

namespace daytrip {

/// Shows its children only where its stencil's alpha is above a threshold, or only elsewhere when
/// inverted. Clipping nodes may be nested. Touches are not clipped.
class ClippingNode : public Chained<ClippingNode> {
public:
    ClippingNode();
    explicit ClippingNode(Node& stencil, double alphaThreshold = 0, bool inverted = false);
    ~ClippingNode() override;

    /// The stencil, any node with all below it, becomes a hidden child that is placed and animated
    /// like any other. It replaces the one before. Without a stencil nothing is clipped.
    ClippingNode& setStencil(Node& stencil);
    Node* stencil() const { return _stencil.get(); }
    /// 0 to 1.
    ClippingNode& setAlphaThreshold(double threshold);
    ClippingNode& setInverted(bool inverted);
    double alphaThreshold() const { return _threshold; }
    bool isInverted() const { return _inverted; }

    void visit(DrawList& list, const Affine& parentToScreen, double parentAlpha) override;

private:
    Ref<Node> _stencil;
    double _threshold = 0;
    bool _inverted = false;
};

template <>
struct NodeKind<ClippingNode> {
    static constexpr std::uint16_t bit = 1 << 1;
};

}  // namespace daytrip
