#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

/// The paved platform under the stage. Whatever is dropped on it stays on it.
class S_platform final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_platform";

    explicit S_platform(const Params& params);

    void loadOther() override;
    Rect dropArea() const override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::mermaidpark
