#pragma once

#include "host/base/S_baseLamp.h"

namespace daytrip::parkadven {

/// A street light with a planet for a lamp. While it is lit, stripes rise inside its pole.
class S_streetlight final : public S_baseLamp {
public:
    static constexpr std::string_view TAG = "S_streetlight";

    explicit S_streetlight(const Params& params);

    void loadOther() override;
    void loadLight() override;
    void initData() override;
    bool canBeTouch(Point world) const override;
    void onTouchBegan2(const Touch& touch) override;
    void ceilingLampEffect() override {}
    void lampEvent() override;
    void openLight() override;
    void closeLight() override;

    /// Makes the lamp swell and shrink for ever.
    void twinkleAct();

private:
    void createClippingNode();
    void startRevolveMove();
    void stopRevolveMove();
    void revolveMove(Node& stripe);

    Ref<Sprite> _base;
    Ref<Sprite> _lightOpen;
    std::vector<Ref<Node>> _revolveTb;
    Ref<Node> _firstRevolve;  ///< The lowest stripe.
    ActionHandle _lampAct;
};

}  // namespace daytrip::parkadven
