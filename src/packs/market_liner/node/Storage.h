#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// Furniture that stows things, so that nothing can be stacked on them until they are lifted out.
class Storage : public StaticNode {
public:
    using StaticNode::StaticNode;

    void initData() override;
    void nodeTouchBegan(Movable& node) override;
    void roleTouchBegan(Role& role) override;

protected:
    /// Stands the node on `foot` with a hop of `high`.
    void stow(Movable& node, Point foot, double high);
    /// Whether something that was saved here counts as stowed.
    virtual bool isStowed(const Movable& /*node*/) const { return true; }

private:
    static void setIgnoreDetct(Movable& node);
};

}  // namespace daytrip::liner
