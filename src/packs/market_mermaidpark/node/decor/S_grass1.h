#pragma once

#include "packs/market_mermaidpark/layer/MainLayer.h"

namespace daytrip::mermaidpark {

/// A shrub or a tuft that sways in the wind and shakes when it is tapped.
class S_grass1 final : public StaticNode, public NightItem {
public:
    static constexpr std::string_view TAG = "S_grass1";

    explicit S_grass1(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void night() override { showNightPicture(_nightNode); }
    void daytime() override { hideNightPicture(_nightNode); }

private:
    enum Type { BackShrub = 1, FrontShrub, BlueGrass, OrangeGrass };

    void breathe();
    bool isLeafy() const { return _typeId <= FrontShrub; }

    int _typeId;
    Ref<Node> _nightNode;
};

}  // namespace daytrip::mermaidpark
