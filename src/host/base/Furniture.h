#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

/// A plain fixed thing, made from its entry in the pack's "Furniture.json": it shows pictures,
/// holds things, seats roles, switches between two looks (a door, a lamp) or wobbles. A row whose
/// type has an entry and no class gets this class; a class may derive from it to add to its entry.
/// The format is in docs/adding-an-item.md.
class Furniture : public StaticNode {
public:
    explicit Furniture(const Params& params);

    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    /// By its entry, and, for a class of its own, by its touch hooks as well.
    bool wantsTouches() const override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;

    /// Sets and saves `_status` (1 or 2) and shows that side of the switch.
    void setNodeStatus(int status) override;
    /// Whether a door is open: status 2.
    bool isOpen() const { return _status == 2; }

protected:
    /// After a tap has flipped the switch.
    virtual void onSwitched() {}

private:
    const Value& kind() const { return *_kind; }
    std::string pictureOf(const Value& name) const;
    void showStatus();
    void lock(bool locked);
    bool seat(Role& role, Point foot);
    bool shelve(Movable& node, const Value& shelf, Point foot);

    const Value* _kind = nullptr;
    std::vector<std::pair<int, Ref<Sprite>>> _statusDecor;
};

}  // namespace daytrip
