#pragma once

#include "packs/common/Speaker.h"

namespace daytrip::liner {

/// The speaker on the tea table, which plays the liner's music on the pool deck. It stays off while
/// the DJ desk plays.
class S_sound final : public Speaker {
public:
    static constexpr std::string_view TAG = "S_sound";

    explicit S_sound(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;

    void openSound() override { openSound(false); }
    /// With `isForce` it starts whatever its state and the DJ desk say.
    void openSound(bool isForce);
    void stopSound() override;
};

}  // namespace daytrip::liner
