#pragma once

#include "host/base/S_baseDustbin.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"

namespace daytrip::mermaidpark {

/// A park bin. It swallows loose items narrower than itself, and darkens at night.
class S_dustbin final : public S_baseDustbin, public NightItem {
public:
    static constexpr std::string_view TAG = "S_dustbin";

    explicit S_dustbin(const Params& params);

    void loadOther() override;
    void onEnterTransitionFinish() override;
    Rect dropArea() const override;
    bool staticJudgeNode(Movable& node) override;
    void drop(Movable& node) override;
    void createParticle() override { createParticle(_side); }
    /// The burst, `side` quarters of the width from the left.
    void createParticle(int side);
    void night() override { showNightPicture(_mask_n, 50); }
    void daytime() override { hideNightPicture(_mask_n); }

private:
    bool canSwallow(const Movable& node) const override;

    Ref<Node> _mask_n;
    int _side = 1;  ///< Where the last item went in, in quarters of the width.
};

}  // namespace daytrip::mermaidpark
