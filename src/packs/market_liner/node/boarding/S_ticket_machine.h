#pragma once

#include "host/base/S_slot_machine.h"

namespace daytrip::liner {

/// The ticket machine. A coin or a tap drops a ticket into its tray, from which the child pulls it.
class S_ticket_machine final : public S_slot_machine {
public:
    static constexpr std::string_view TAG = "S_ticket_machine";

    explicit S_ticket_machine(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override;
    void slotEnd() override;
    void slotEndEvent() override { ticketDown(); }

private:
    void loadSlot() override;
    void createSlotClippingNode() override;
    SlotAct getSlotActParam() const override;
    void touchEvent();
    void clickSlotCoin();
    bool judgeCanTicket() const;
    /// With `direct` the ticket is just there.
    void ticketDown(bool direct = false);
    void creatMask();
    /// Turns the top ticket into a loose item at a screen point; null when the tray is empty.
    Movable* createTicket(Point pos);
    void saveCount();

    std::vector<Ref<Sprite>> _ticketTb;  ///< Bottom first.
    int _tickNum;
    bool _canTouch = true;
    Ref<Sprite> _slotLight;
    Ref<Movable> _touchTicket;
};

}  // namespace daytrip::liner
