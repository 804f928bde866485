#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

class S_octopus_sprinkler;

/// A button of the octopus, lit while it is on. Pressing one puts the other out.
class S_octopus_sprinkler_btn final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_octopus_sprinkler_btn";

    explicit S_octopus_sprinkler_btn(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override;

private:
    enum Tag { Spray = 1, Bubbles = 2 };
    enum OpenTag { Off = 1, On = 2 };

    S_octopus_sprinkler& octopus() const;
    std::string face(int openTag) const;
    void switchTo(int openTag);
    void resetOtherBtn();

    int _openTag;
};

}  // namespace daytrip::parkwater
