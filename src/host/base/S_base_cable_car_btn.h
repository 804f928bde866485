#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

/// A button of a cable car, with the picture of the park in row `tag` of the travel table. A press
/// sends the car there. The button of the car's own park is down already.
class S_base_cable_car_btn : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_cable_car_btn";

    /// `prePath` is the folder of the faces "btn/1.png" (up) and "btn/2.png" (down).
    S_base_cable_car_btn(const Params& params, std::string prePath);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;

    /// Shows the button down and grey when `_isOpen`, else up.
    void changeBtnImg();
    /// Lets the button come up again, unless its park is not there to go to.
    void resetBtn();

    int _downloadStatus;  ///< 0 for a park that this build does not have; its button stays down.
    bool _isOpen;

private:
    std::string _prePath;
    Ref<Sprite> _btn;
    Ref<Sprite> _icon;
};

}  // namespace daytrip
