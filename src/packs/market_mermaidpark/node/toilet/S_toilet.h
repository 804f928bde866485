#pragma once

#include "packs/market_mermaidpark/layer/MainLayer.h"

namespace daytrip::mermaidpark {

/// The toilet booth. What is dropped on it lands in front of it; its window lights up at night.
class S_toilet final : public StaticNode, public NightItem {
public:
    static constexpr std::string_view TAG = "S_toilet";

    explicit S_toilet(const Params& params);

    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void night() override { showNightPicture(_nightNode); }
    void daytime() override { hideNightPicture(_nightNode); }

private:
    Ref<Node> _nightNode;
};

}  // namespace daytrip::mermaidpark
