/*
 * Carries one chair round the ride's ellipse and makes the flat ring look deep. changeAngle moves
 * the angle on, then derives position, draw order, scale and lean from it, using the centre, radii
 * and tilt that the ride shares with its ropes. The ropes themselves are redrawn on a repeating
 * timer, from fixed tops to the joins on the chair, so they follow the chair as its scale changes.
 */
#include "packs/market_parkadven/node/planet/S_rotating_planet_rope.h"

#include "host/Kit.h"
#include "packs/market_parkadven/node/planet/S_rotating_planet.h"
#include "packs/market_parkadven/node/planet/S_rotating_planet_seat.h"

namespace daytrip::parkadven {
namespace {

constexpr Point kHangingPoint{0.5, 6.4};
constexpr Point kJoins[] = {{88, 220}, {191, 220}};
constexpr double kRopeTopY = 400;
constexpr Color kRopeColor{1, 100, 146};
constexpr double kZPerDepth = 40;

}  // namespace

S_rotating_planet_rope::S_rotating_planet_rope(const Params& params, S_rotating_planet& belong)
    : StaticNode(params), _index(params["index"].integer(1)), _belong(belong) {
    _categoryName = "s_rotating_planet_rope";
    _ignoreDetect = true;
    _ignoreTouch = true;
    _anchor = params["anchor"].point(kHangingPoint);
    _angle = params["angle"].number();
}

// `_angle` is the place on the ellipse here, not a rotation.
void S_rotating_planet_rope::loadDisplay() {
    anchor(_anchor).contentSize({160, 90});
}

void S_rotating_planet_rope::loadOther() {
    _board = MivoTool::build<S_rotating_planet_seat>(
        *this, {{"position", Point{80, -50}}, {"z", 90}, {"index", _index}});
    D::img("parkadven/static/rotatingplanet/planet/top.png").to(*this, 5).anchor(kFoot).p(80, 380);
    for (std::size_t side = 0; side < _join.size(); ++side) {
        _join[side] = D::img("parkadven/static/rotatingplanet/planet/join.png")
                          .to(*_board, 5)
                          .anchor(0.5, 0.95)
                          .p(kJoins[side])
                          .hide();
        // The tops are taken once, straight above the joins of the chair at its first scale. Later
        // only the lower ends move.
        _ropeTops[side] = {joinPoint(side).x, kRopeTopY};
    }
    _lines = make<DrawNode>().to(*this, 1);
}

void S_rotating_planet_rope::onRender() {
    StaticNode::onRender();
    drawRopes();
}

void S_rotating_planet_rope::onEnterTransitionFinish() {
    cycle({delay(kStepSeconds), fn([this] { drawRopes(); })});
}

Point S_rotating_planet_rope::joinPoint(std::size_t side) const {
    // The join lies in the chair's space, while the lines are drawn in this node's, so the point
    // goes through the chair's transform, scale included.
    return _board->toParent().apply(_join[side]->point());
}

void S_rotating_planet_rope::drawRopes() {
    _lines->clear();
    for (std::size_t side = 0; side < _join.size(); ++side) {
        _lines->drawSegment(_ropeTops[side], joinPoint(side), 2, kRopeColor);
    }
}

void S_rotating_planet_rope::changeAngle(double degrees) {
    _angle += degrees;
    // The position has to be set first, because the three steps after it read px() or py().
    changePos();
    changeZorByPos();
    changeScale();
    changeTiltAngle();
}

void S_rotating_planet_rope::changePos() {
    p(_belong->_center + Point{_belong->_longA * std::cos(radians(_angle)),
                               _belong->_shortB * std::sin(radians(_angle))});
}

void S_rotating_planet_rope::changeZorByPos() {
    // A lower place counts as nearer: 10 units below the centre gives the ride's z plus 400, and
    // 10 above it the ride's z minus 400.
    z(_belong->z() + kZPerDepth * (_belong->_center.y - py()));
}

void S_rotating_planet_rope::changeScale() {
    const S_rotating_planet& ride = *_belong;
    // Runs from 0 at the front, -90 degrees, to 1 at the back, 90 degrees. At the centre's height
    // it is 0.5.
    const double toBack = ((py() - ride._center.y) / ride._shortB + 1) / 2;
    scale(std::lerp(ride._scaleStart, ride._scaleEnd, toBack));
    // A chair that flies outward comes nearer still at the front, and recedes at the back.
    const double swing = 1.2 * ride._tiltAngle / S_rotating_planet::kMaxTiltAngle;
    // At the full tilt swing is 1.2, so the chair's own scale is 1.24 at the front and 0.88 at the
    // back. Without tilt it is 1.
    _board->scale(1 + std::lerp(0.2, -0.1, toBack) * swing);
}

void S_rotating_planet_rope::changeTiltAngle() {
    // The lean follows the distance from the centre: none at the front and back, the whole tilt at
    // the left end and its negative at the right end.
    rotate(_belong->_tiltAngle * (_belong->_center.x - px()) / _belong->_longA);
}

}  // namespace daytrip::parkadven
