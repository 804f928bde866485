#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

/// A machine with a coin slot at `_slotPos`. A coin dropped on the machine reaches `slot`, whatever
/// the machine's own drop judging does with other things, and `slotEnd` runs once it has gone in.
class S_slot_machine : public StaticNode {
public:
    explicit S_slot_machine(const Params& params);

    /// Also runs `loadSlot` and `createSlotClippingNode`.
    void onRender() override;
    /// Takes a coin. An override calls this first.
    bool staticJudgeNode(Movable& node) override;

    /// False refuses the coin.
    virtual bool slot(Movable& coin);
    /// Takes a coin into the slot and out of the game.
    void doSlotAction(Node& coin);
    /// Feeds a coin of the machine's own, without asking `slot`; it comes from further away when
    /// `fromAfar`.
    void autoDroppedCoin(bool fromAfar);
    virtual void slotEnd();
    virtual void slotEndEvent() {}
    /// 1 as a coin is taken, 2 as it slides in, 3 as it drops inside.
    virtual void playSoundEff(int moment);

protected:
    struct SlotAct {
        Point endPos;      ///< Where the coin's jump ends.
        Point moveOffset;  ///< How far it then slides.
    };

    virtual void loadSlot();
    /// May make `_clip`, in which the coin then slides.
    virtual void createSlotClippingNode() {}
    virtual SlotAct getSlotActParam() const;

    int _slotType = 1;
    Point _slotPos;
    Ref<Node> _clip;
};

}  // namespace daytrip
