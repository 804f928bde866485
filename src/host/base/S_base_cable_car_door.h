#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

/// A cable car's glass door, which a tap rolls up or down. It is open when the place is entered.
class S_base_cable_car_door : public StaticNode {
public:
    explicit S_base_cable_car_door(const Params& params);

    /// Makes `_door`, from "door.png" under `_prePath`, in a box as wide as the car.
    void loadOther() override;
    void initData() override;
    bool canBeTouch(Point world) const override;
    void onTouchBegan2(const Touch& touch) override;

    void openDoor();
    void closeDoor();

    bool _isOpen = true;

protected:
    virtual void openDoorEffect();
    virtual void closeDoorEffect();

    std::string _prePath = "common/cablecar/";
    Ref<Sprite> _door;
    bool _canOpen = false;
    bool _canClose = true;

private:
    void roll(bool open);

    Rect _doorway;
};

}  // namespace daytrip
