/*
 * Draws one of two parts around the ship, chosen by _tag. The flowers take no drops, while the
 * legs catch things that fall low between them and put them on the floor at a fixed height.
 */
#include "packs/market_parkcomplex/node/ship/S_ship_decorate.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {

constexpr std::string_view kRail = "parkcomplex/static/ship/rail.png";
constexpr double kBehindShipY = 250;

}  // namespace

S_ship_decorate::S_ship_decorate(const Params& params) : StaticNode(params) {
    _categoryName = "S_ship_decorate";
    _tag = params["tag"].integerIn(Flowers, Rails, Flowers);
    _ignoreDetect = _tag == Flowers;
}

void S_ship_decorate::loadOther() {
    if (_tag == Flowers) {
        contentSize({0.1, 0.1});
        _head = D::img("parkcomplex/static/ship/head.png").to(*this, 800).p(283.7, 575.6);
    } else {
        contentSize({900, 1000});
        D::img(kRail).to(*this, -800).p(650, 330.3);
        D::img(kRail).to(*this, -800).p(252.7, 330.3).flipX(true);
    }
}

bool S_ship_decorate::staticJudgeNode(Movable& node) {
    const Point pos = dropPoint(node.getBoundingBoxWorld());
    if (_tag != Rails || pos.y >= kBehindShipY || pos.x <= 0 || pos.x >= cw()) {
        return false;
    }
    // Lifts the foot to y 250: one dropped at 100 goes up by 150. Drops at 250 or higher were
    // refused above.
    node.py(node.py() + kBehindShipY - pos.y);
    placeFloor(node, {}, true);
    return true;
}

}  // namespace daytrip::parkcomplex
