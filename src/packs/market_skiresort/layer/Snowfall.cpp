/*
 * Emitters that keep dropping flakes into a layer. `loadSnows` settles the options and starts an
 * emitter, and `burst` then plans its own next run on that emitter, carrying a copy of the options
 * along. The flakes are siblings of the emitter, not its children.
 */
#include "packs/market_skiresort/layer/Snowfall.h"

#include "host/Kit.h"
#include "packs/common/Flakes.h"

namespace daytrip::skiresort {
namespace {
constexpr double kFurthestTarget = 999;

int eitherWay() {
    return RD::number(0, 1) == 0 ? -1 : 1;
}

void sortAmong(Node& flake, double endPy, const std::vector<Ref<Node>>& others) {
    const Node* target = nullptr;
    double nearest = kFurthestTarget;
    for (const Ref<Node>& other : others) {
        // The comparison is strict: of two equally near nodes the first wins, and one 999 or more
        // away is ignored. Without a target the flake keeps `zOrder`.
        if (other && std::abs(flake.px() - other->px()) < nearest) {
            nearest = std::abs(flake.px() - other->px());
            target = other.get();
        }
    }
    if (target) {
        // A flake that ends higher up than the target's foot lands further away and so goes
        // behind. With a foot at 250 and a flake 20 high, the limit is 260: an end at 270 puts it
        // behind, one at 255 in front.
        const double foot = target->py() - target->ch() * target->anchor().y;
        flake.z(target->z() + (endPy > foot + flake.ch() / 2 ? -1 : 1));
    }
}

void dropFlake(Node& layer, const Snowfall& snow) {
    Sprite& flake = D::img(T::random(snow.imageTb)).to(layer, snow.zOrder);
    flake.px(RD::number(snow.offset1, snow.offset2));
    const int side = eitherWay();
    flake.py(snow.posY + 130 + side * RD::number(0, 20));
    flake.scale(RD::number(snow.scaleSize.x, snow.scaleSize.y) / 10.0);

    const int spin = eitherWay();
    const double speed = RD::number(90, 130);
    // The product is already floating point when divided by 5, so nothing is truncated: `iNum` 4
    // lowers the end by 0.44 of the scaled height, 6 by nothing.
    const double endPy =
        RD::number(0, 50) - 1.1 * (V::h() / MARKET_BG_SCALE2) * (6 - snow.iNum) / 5;
    const double seconds = (V::h() + 30 - endPy) / speed;
    const double depth = RD::number(V::h_2() - 250, V::h()) / MARKET_BG_SCALE2 + 30 - endPy;
    letFlakeFall(flake, spin, depth, seconds);
    sortAmong(flake, endPy, snow.checkZNodes);
}

void burst(Node& emitter, const Snowfall& snow) {
    for (int left = RD::number(1, snow.roundNum); left > 0; --left) {
        dropFlake(*emitter.getParent(), snow);
    }
    // The next burst follows after 0.6 to 1 second.
    emitter.plan([&emitter, snow] { burst(emitter, snow); }, RD::number(30, 50) / 50.0);
}
}  // namespace

void loadSnows(Node* layer, Snowfall snow) {
    if (!layer) {
        return;
    }
    if (snow.isDoor) {
        // With `px` 300 and a width of 200, flakes start between 100 and 400.
        snow.offset1 = layer->px() - layer->cw();
        snow.offset2 = layer->px() + layer->cw() / 2;
        snow.posY = 2 * layer->py();
    }
    // `dropFlake` picks from this list at random, so it must not be empty.
    if (snow.imageTb.empty()) {
        snow.imageTb = {"skiresort/background/1.png"};
    }
    burst(U::loadNode().to(*layer), snow);
}

}  // namespace daytrip::skiresort
