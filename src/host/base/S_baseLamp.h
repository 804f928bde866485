#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

/// A lamp that a tap switches, and that is found as it was left. While it is off the world is
/// darker by `_value`.
///
/// It is built by `loadDisplay`, `loadLamp` and `loadLight`, lit; one that was saved off is then
/// closed without a sound. As it stands it dims `_bulb` and fades `_light`.
class S_baseLamp : public StaticNode {
public:
    enum Status { On = 1, Off = 2 };

    explicit S_baseLamp(const Params& params);

    void onRender() override;
    void onTouchBegan2(const Touch& touch) override;

    virtual void loadLamp() {}
    /// A round glow behind the lamp.
    virtual void loadLight();
    /// What a tap does before the switch: a squash.
    virtual void ceilingLampEffect();
    /// Flips and saves `_status`, then calls `openLight` or `closeLight`.
    virtual void lampEvent();
    virtual void openLight();
    virtual void closeLight();

protected:
    double _value = 0;
    bool _isCanTouch = true;
    Size _contenterSize;  ///< The lamp's box; its picture's, or its bulb's, when not given.
    Ref<Sprite> _bulb;
    std::vector<Ref<Sprite>> _light;

private:
    void darkenWorld(double change);
};

}  // namespace daytrip
