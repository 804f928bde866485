#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// A lighter table: the same slanted top, with no awning and no place for chairs.
class S_tray final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_tray";

    explicit S_tray(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::seaside
