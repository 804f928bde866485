#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The coffee machine's steam nozzle. While it is held it jets and swings after the finger.
class S_coffee_injector final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_coffee_injector";

    explicit S_coffee_injector(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

private:
    Ref<Sprite> _bubble;
};

}  // namespace daytrip::parkadven
