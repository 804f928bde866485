#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

/// A speaker on the stage. It pulses during a song, and a tap switches disco mode.
class S_sound final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_sound";

    explicit S_sound(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
};

}  // namespace daytrip::mermaidpark
