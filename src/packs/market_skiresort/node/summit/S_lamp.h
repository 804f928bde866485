#pragma once

#include "engine/scene/Particles.h"
#include "host/world/StaticNode.h"

namespace daytrip::skiresort {

/// The grill house's ceiling lamp. A tap switches it; while it is off the world is a little darker.
class S_lamp final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_lamp";

    explicit S_lamp(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;

    void lampEvent();

private:
    enum OpenTag { On = 1, Off = 2 };

    void setMaskOpacity();
    void showLight();
    void changeStatus() { saveParam("openTag", _openTag); }

    /// How much the lamp of each tag brightens the world.
    static constexpr double _valueTb[] = {10};

    int _openTag;
    Ref<Sprite> _openType;
    Ref<Sprite> _closeType;
    Ref<Particles> _particle;
};

}  // namespace daytrip::skiresort
