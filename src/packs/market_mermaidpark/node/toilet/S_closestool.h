#pragma once

#include "host/base/S_baseClosestool.h"

namespace daytrip::mermaidpark {

/// The toilet bowl in the booth. It tells the door whether somebody sits on it.
class S_closestool final : public S_baseClosestool {
public:
    static constexpr std::string_view TAG = "S_closestool";

    explicit S_closestool(const Params& params);

    void onRender() override;
    void initData() override;
    Seat judgeRoleNode(Role& role, Point pos) override;
    void roleTouchBegan(Role& role) override;

private:
    static void partNodeFall(Role& role);
};

}  // namespace daytrip::mermaidpark
