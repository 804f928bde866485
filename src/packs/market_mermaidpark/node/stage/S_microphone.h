#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

/// The microphone at the front of the stage. A role put behind it sings until it is lifted.
class S_microphone final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_microphone";

    explicit S_microphone(const Params& params);

    void loadOther() override;
    void onEnterTransitionFinish() override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    /// Starts the song again at the stage's pace.
    void changeSing();

private:
    void sing();
};

}  // namespace daytrip::mermaidpark
