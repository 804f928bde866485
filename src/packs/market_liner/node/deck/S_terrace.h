#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// Where roles and things stand on the observation deck: at its railing (tag 1) or at its back (tag
/// 2).
class S_terrace final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_terrace";

    explicit S_terrace(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
    Rect dropArea() const override;

private:
    enum Tag { Front = 1, Back = 2 };

    // Where a node with this box, released at `pos`, stands on the front and on the back terrace.
    std::optional<Point> placeRect1(const Rect& box, Point pos) const;
    Point placeRect2(const Rect& box, Point pos) const;
};

}  // namespace daytrip::liner
