/*
 * Draws a rope as a curve between three markers: the loop, the ship's end and a control point
 * between them that makes it sag. setRopeType animates the loop's halves and the control point,
 * while updateEvent reads where the markers are now and lays the curve through them. The curve
 * keeps its last path until updateEvent runs again.
 */
#include "packs/market_liner/node/world/rope.h"

#include "engine/scene/Curve.h"
#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr int kSegments = 10;
constexpr double kStrokeScale = 0.7;
constexpr double kHopSeconds = 0.4;
constexpr double kHopHeight = 30;
constexpr Point kLift{0, 40};
constexpr double kSag = 20;

// Gives segments + 1 points, both ends included: 11 for 10 segments. Without the cast, the
// division would be between integers and yield 0 for all but the last.
std::vector<Point> createBezier2Points(Point start, Point control, Point end, int segments) {
    std::vector<Point> points;
    points.reserve(segments + 1);
    for (int index = 0; index <= segments; ++index) {
        points.push_back(
            PT::bezier2func(start, control, end, static_cast<double>(index) / segments));
    }
    return points;
}

// `side` is -1 or 1 and puts the half just behind or just in front of the post's depth.
Node& loadLoopHalf(std::string_view path, const RopePlace& place, double side) {
    return D::img(path)
        .to(*place.parent, place.postZ + side)
        .p(place.position)
        .anchor(0.95, 0.2)
        .rotate(place.angle);
}

Node& loadMarker(Node& ship, Point position) {
    return D::img("common/help.png").to(ship, 999).p(position).hide();
}

Point positionIn(const Node& space, const RopePlace& place) {
    return space.convertToNodeSpace(place.parent->convertToWorldSpace(place.position));
}

// The moves cancel out in x and y, so the wobble ends where it began.
Step wobble() {
    return A::line({moveBy(0.15, {5, -10}), moveBy(0.1, {-5, 10}), moveBy(0.1, {3, -8}),
                    moveBy(0.1, {-3, 8}), moveBy(0.1, {0, -5}), moveBy(0.1, {0, 5}),
                    moveBy(0.1, {0, -2}), moveBy(0.1, {0, 2})});
}
}  // namespace

rope::rope(RopeConfig config, RopeType type) : _config(std::move(config)), _firstType(type) {}

void rope::onRender() {
    const RopePlace& place = _config.at(_firstType);
    _dot1 = loadLoopHalf("liner/1/static/rope/3_1.png", place, -1);
    _dot2 = loadMarker(*getParent(), _config.shipEnd);
    _after = loadLoopHalf("liner/1/static/rope/3.png", place, 1);
    // Fixed once, from the first place. sagPoint uses this height for both places, so only x
    // changes with a throw.
    _sagY = positionIn(*getParent(), place).y - kSag;
    _centerDot = loadMarker(*getParent(), sagPoint(place));
    loadLine();
}

Point rope::sagPoint(const RopePlace& place) const {
    return {(positionIn(*getParent(), place).x + _config.shipEnd.x) / 2, _sagY};
}

void rope::loadLine() {
    _line = make<Curve>("liner/1/static/rope/1.png", kStrokeScale)
                .to(*_config.lineParent, _config.lineZ);
    updateEvent();
}

rope::DrawPoints rope::getDrawPoint() const {
    // The markers hang under different parents, so they meet in world space before going into the
    // line's.
    const Affine toLine = _config.lineParent->toWorld().inverse();
    return {toLine.apply(_dot1->worldpoint()), toLine.apply(_dot2->worldpoint()),
            toLine.apply(_centerDot->worldpoint())};
}

void rope::updateEvent() {
    const auto [start, end, control] = getDrawPoint();
    _line->setPaths(createBezier2Points(start, control, end, kSegments));
}

// Every move ends on a fixed point, so a throw that interrupts another still ends at rest.
void rope::setRopeType(RopeType type, std::function<void()> settled) {
    const RopePlace& place = _config.at(type);
    _dot1->stopAllActions().runAction(getRopeAct(*_dot1, type, place.postZ - 1));
    _after->stopAllActions().runAction(getRopeAct(*_after, type, place.postZ + 1));
    // The lift is added to the jump's goal and taken off again, which ends the marker on sagPoint.
    // This takes 0.8 seconds against the loop's 0.7, and `settled` waits for the wobble too.
    _centerDot->stopAllActions().line({
        moveBy(0.2, kLift),
        jumpTo(kHopSeconds, sagPoint(place) + kLift, kHopHeight),
        moveBy(0.2, -kLift),
        wobble(),
        fn(std::move(settled)),
    });
}

// The hop always runs on the ship's side, since the quay may be sliding.
Step rope::getRopeAct(Node& half, RopeType type, double depth) const {
    const RopePlace& place = _config.at(type);
    const Step handOver = fn([half = ref(half), parent = place.parent, depth] {
        half->changeParent(*parent, depth).scale(1);
    });
    const auto hop = [&place](Point end) {
        return together(
            {jumpTo(kHopSeconds, end + kLift, kHopHeight), rotateTo(kHopSeconds, place.angle)});
    };
    const Step lift = moveBy(0.15, kLift);
    const Step drop = moveTo(0.15, place.position);
    // Goals are read in the parent's space, so the handover decides their form. Tying hops to the
    // place as seen from the present parent and changes parent afterwards; packing changes parent
    // first and can use the place's position directly.
    if (type == RopeType::Tie) {
        return A::line({lift, hop(positionIn(*half.getParent(), place)), handOver, drop});
    }
    return A::line({lift, handOver, hop(place.position), drop});
}

}  // namespace daytrip::liner
