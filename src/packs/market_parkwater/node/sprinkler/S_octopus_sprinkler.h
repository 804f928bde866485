#pragma once

#include "engine/scene/Particles.h"
#include "packs/market_parkwater/node/sprinkler/Spouter.h"

namespace daytrip::parkwater {

class S_octopus_sprinkler_btn;

/// The big octopus on its post. Its two buttons make it spray water or blow bubbles.
class S_octopus_sprinkler final : public Spouter {
public:
    static constexpr std::string_view TAG = "S_octopus_sprinkler";

    explicit S_octopus_sprinkler(const Params& params);

    void loadOther() override;
    void initData() override;

    // 1 is the spray, 2 the bubbles.
    void loadParticle1() { openWater(); }
    void stopParticle1() { closeWater(); }
    void loadParticle2();
    void stopParticle2();

    std::vector<Ref<S_octopus_sprinkler_btn>> _btns;

private:
    void addBubbleParticle();
    void stopBubbleParticle();

    Ref<Particles> _bubbleParticle;
    SoundHandle _bubbleSound;
};

}  // namespace daytrip::parkwater
