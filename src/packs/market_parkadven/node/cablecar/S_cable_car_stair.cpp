/*
 * Offers each drop to the cable car first and otherwise stands it on one of four treads, chosen by
 * the height of the drop. The car is reached through the main layer, so while none is registered
 * there the stairs judge alone.
 */
#include "packs/market_parkadven/node/cablecar/S_cable_car_stair.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/cablecar/S_cable_car.h"

namespace daytrip::parkadven {
namespace {

/// The box reaches this far above the steps, so that it also catches drops meant for the car.
constexpr double kHeadroom = 400;
/// A step takes a foot from this far below it.
constexpr double kReach = 18;

struct Tread {
    double left;
    double right;
    double low;
    double high;
};
constexpr Tread kTreads[] = {
    {41, 226, 115, 130}, {35, 214, 84, 99}, {31, 205, 50, 65}, {27, 201, 18, 33}};

}  // namespace

S_cable_car_stair::S_cable_car_stair(const Params& params) : StaticNode(params) {
    _categoryName = "s_cable_car_stair";
    _canPlaceRole = true;
}

void S_cable_car_stair::onRender() {
    StaticNode::onRender();
    MivoTool::childToMainLayerBg(D::img("parkadven/static/cablecar/shadow1.png"), *this,
                                 {129.6, 29.8});
}

void S_cable_car_stair::loadOther() {
    Sprite& steps = D::img("parkadven/static/cablecar/stair.png").to(*this);
    contentSize({steps.cw(), steps.ch() + kHeadroom});
    // Half the headroom down from the middle puts the picture at the bottom of the enlarged box.
    steps.p(cw() / 2, ch() / 2 - kHeadroom / 2);
}

bool S_cable_car_stair::staticJudgeNode(Movable& node) {
    if (const Ref<S_cable_car>& car = mainLayer()._cableCar; car && car->staticJudgeNode(node)) {
        return true;
    }
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    if (pos.x <= 0 || pos.x >= cw() || pos.y <= 0 || pos.y >= 130) {
        return false;
    }
    // Treads run from the top down, so the first match is the highest in reach: y 100 gives the
    // top one (above 97), y 90 the second (above 66). The last one's limit is 18 - 18 = 0 and y is
    // above 0 here, so there is a match to dereference.
    const Tread& tread =
        *std::ranges::find_if(kTreads, [pos](const Tread& t) { return pos.y > t.low - kReach; });
    Tool::limitNodePos(pos, box.width / 2 + tread.left, tread.right - box.width / 2, tread.low,
                       tread.high);
    if (Role* role = node.asRole()) {
        if (N::random(1, 2) == 1) {
            role->play_happy();
        }
        feedback();
    }
    node.standOn(*this, {.pos = pos});
    return true;
}

void S_cable_car_stair::feedback() {
    line({delay(0.2), scaleTo(0.1, 1.05 * _size, 0.95 * _size), scaleTo(0.1, _size)});
}

}  // namespace daytrip::parkadven
