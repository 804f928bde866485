#include "packs/market_parkcomplex/layer/Snow.h"

#include <algorithm>

#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {

constexpr int kEmitters = 7;
constexpr int kLargestBatch = 8;
constexpr int kPictures = 6;
constexpr double kFlakeZ = 9999;
constexpr double kAboveScreen = 30;

int randomSign() {
    return RD::number(0, 1) == 0 ? -1 : 1;
}

void snowFloat(Node& flake, int dir) {
    const int distance = RD::number(0, 15);
    // A sway of no length still takes a step, so that it cannot call itself without end.
    const double seconds = std::max(distance / 10.0, kStepSeconds);
    flake.line({
        easing(Ease::SineInOut, moveBy(seconds, {distance * dir, 0})),
        fn([&flake, dir] { snowFloat(flake, -dir); }),
    });
}

void createSnow(Node& root, double x) {
    Sprite& flake = D::img(fmt::format("parkcomplex/background/snow/{}.png", RD::number(1, kPictures)));
    const int scatter = RD::number(0, 20);
    flake.to(root, kFlakeZ).p(x, V::h() / MARKET_BG_SCALE2 + kAboveScreen + randomSign() * scatter);
    flake.scale(RD::number(5, 10) / 10.0);

    const int dir = randomSign();
    const int speed = RD::number(90, 130);
    const int endPy = RD::number(0, 50);
    const double seconds = (V::h() + kAboveScreen - endPy) / speed;
    const double fall = RD::number(V::h_2() - 250, V::h()) / MARKET_BG_SCALE2 + kAboveScreen - endPy;
    flake.line({
        together({moveBy(seconds, {0, -fall}), rotateBy(seconds, dir * RD::number(90, 180))}),
        fn([&flake] { flake.stopAllActions().line({fadeOut(0.5), removeSelf()}); }),
    });
    snowFloat(flake, -dir);
}

void emitBatches(Node& holder, double minX, double maxX) {
    for (int left = RD::number(1, kLargestBatch); left > 0; --left) {
        createSnow(*holder.getParent(), RD::number(minX, maxX));
    }
    holder.plan([&holder, minX, maxX] { emitBatches(holder, minX, maxX); }, RD::number(30, 50) / 50.0);
}

}  // namespace

void loadSnows(Node& root) {
    for (int i = 0; i < kEmitters; ++i) {
        emitBatches(U::loadNode().to(root), V::w() * i + 100, V::w() * (i + 1) + 200);
    }
}

}  // namespace daytrip::parkcomplex
