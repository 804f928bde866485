#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

/// What the shop's cabinet and its platform share: how they show the things found on them.
class ShopShelf : public StaticNode {
public:
    using StaticNode::StaticNode;

    /// Shrinks glasses and lays a remote control on its side.
    void initData() override;
};

}  // namespace daytrip::parkcomplex
