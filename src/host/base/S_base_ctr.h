#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

/// What a controller asks of its ride.
class Ride {
public:
    virtual void turnOn() = 0;
    virtual void turnOff() = 0;
    /// Only while the controller is on.
    virtual void changeSpeed() = 0;

protected:
    ~Ride() = default;
};

/// A ride's control stand: a green button starts it, a red one stops it, a knob slides up for more
/// speed. It saves `isOpen` and `speedBtnY`, and does not start the ride at load.
///
/// Pictures under `_prePath`: base, mask (the knob's slot), speed (the knob), shadow, and btn1_1,
/// btn1_2, btn2_1, btn2_2 (each button dark and lit).
class S_base_ctr : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_base_ctr";

    explicit S_base_ctr(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

    /// Asked anew each time; null while there is none.
    virtual Ride* targetMachine() { return nullptr; }
    /// The knob's height, 0 to 1; valid from construction.
    double getRate() const;
    /// Switches the controller and the ride off.
    void stopEvent();

    bool _isOpen;

protected:
    struct Layout {
        Point mask{68.5, 92.5};
        Point btn1{146, 135.5};
        Point btn2{146, 58.5};
        Point shadow{93.9, 13.5};
        double speed = 67.5;  ///< The knob's x.
    };

    std::string _prePath = "common/ctr/";
    Layout _configTb;
    bool _needShadow = true;
    double _minY = 40;
    double _maxY = 160;
    double _speedBtnY;

private:
    void switchTo(bool on);
    void showButtons();
    void slideKnob(Point finger);

    Ref<Sprite> _btn1;
    Ref<Sprite> _btn2;
    Ref<Sprite> _speedBtn;
    std::optional<double> _rateAtGrab;  ///< Set while a finger holds the knob.
};

}  // namespace daytrip
