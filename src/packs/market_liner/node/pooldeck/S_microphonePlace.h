#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The spot behind the microphone. A role put there sings in its own voice, and the speaker keeps
/// quiet meanwhile.
class S_microphonePlace final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_microphonePlace";

    explicit S_microphonePlace(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    /// Fades the singer's voice in and every other voice out.
    void controlVoice();

private:
    void sing(Role& role);
};

}  // namespace daytrip::liner
