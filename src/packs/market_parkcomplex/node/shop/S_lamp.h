#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

/// The pineapple lamp at the shop. A tap switches it; while it is off the world is a little darker.
class S_lamp final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_lamp";

    explicit S_lamp(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;

private:
    enum OpenTag { On = 1, Off = 2 };

    void lampEvent();
    void showOpenTag();
    void setMaskOpacity() const;

    int _openTag;
    Ref<Sprite> _openType;
    Ref<Sprite> _closeType;
};

}  // namespace daytrip::parkcomplex
