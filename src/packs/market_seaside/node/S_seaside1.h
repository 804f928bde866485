#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// The seabed. What does not float sinks onto one of its two patches of sand; a container fills,
/// and a sand pile melts away.
class S_seaside1 final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_seaside1";

    explicit S_seaside1(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;

    /// A veil over a sunken thing, which goes when that is lifted.
    std::vector<Ref<Node>> _seaSideMask;

private:
    bool getPutPoint(Point pos) const;
    std::optional<Point> jugedIsInSide(const Movable& node, const Polygon& patch, Point from) const;
    void fallIn(Movable& node, Point from, const Polygon& patch);
    void deletSandpile(Movable& node, Point pos, const Rect& box);
    void land(Movable& node, Point pos);

    Polygon _poly1;
    Polygon _poly2;
    std::vector<Polygon> _polyTbl1;
    std::vector<Polygon> _polyTbl2;
};

}  // namespace daytrip::seaside
