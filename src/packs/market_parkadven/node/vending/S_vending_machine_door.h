#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The flap over the vending machine's tray. A tap swings it up, and one on the open tray lowers
/// it.
class S_vending_machine_door final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_vending_machine_door";

    explicit S_vending_machine_door(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch&) override { doorEvent(); }
    void onExitTransitionStart() override { saveParam("isOpen", _isOpen); }

    void doorEvent();
    void openDoor();
    void closeDoor();

    bool _isOpen;

private:
    void loadMask();
    void setOpen(bool open);

    Ref<Sprite> _door;
    /// Takes the taps while the flap is open. It lies behind the goods, so they can be taken out.
    Ref<Item> _mask;
};

}  // namespace daytrip::parkadven
