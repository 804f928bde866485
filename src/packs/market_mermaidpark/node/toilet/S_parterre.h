#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

/// The flower bed in front of the booth. It does not keep a role from reaching the open toilet.
class S_parterre final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_parterre";

    explicit S_parterre(const Params& params);

    void loadOther() override;
    Rect dropArea() const override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::mermaidpark
