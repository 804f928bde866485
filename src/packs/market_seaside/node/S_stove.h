#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// The grill. It crackles, cooks the food that is laid on it, and lets what is lifted off steam.
class S_stove final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_stove";

    explicit S_stove(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch&) override { tapWobble(); }
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override { loadHotParticle(node); }

private:
    void playSoundEff();
    void putDownFood(Movable& node);
    void loadHotParticle(Movable& node);

    SoundHandle _soundEff;
    /// The food that began to steam within the last half second.
    std::vector<Ref<Movable>> _hotParticle;
};

}  // namespace daytrip::seaside
