/*
 * Seven emitters side by side each drop a batch of 1 to 8 flakes, then plan their next batch 0.6
 * to 1 s later on their own holder node.
 */
#include "packs/market_parkcomplex/layer/Snow.h"

#include "host/Kit.h"
#include "packs/common/Flakes.h"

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

void createSnow(Node& root, double x) {
    Sprite& flake =
        D::img(fmt::format("parkcomplex/background/snow/{}.png", RD::number(1, kPictures)));
    const int scatter = RD::number(0, 20);
    // Dividing by the scale gives the screen's height in the root's units. The scatter is at most
    // 20, so a flake starts at least 10 above that.
    flake.to(root, kFlakeZ).p(x, V::h() / MARKET_BG_SCALE2 + kAboveScreen + randomSign() * scatter);
    flake.scale(RD::number(5, 10) / 10.0);

    const int dir = randomSign();
    const int speed = RD::number(90, 130);
    const int endPy = RD::number(0, 50);
    // With a screen height of 720, endPy 30 and speed 120, the fall takes 6 s.
    const double seconds = (V::h() + kAboveScreen - endPy) / speed;
    const double fall =
        RD::number(V::h_2() - 250, V::h()) / MARKET_BG_SCALE2 + kAboveScreen - endPy;
    letFlakeFall(flake, dir, fall, seconds);
}

void emitBatches(Node& holder, double minX, double maxX) {
    for (int left = RD::number(1, kLargestBatch); left > 0; --left) {
        // Flakes go to the holder's parent, as the holder only carries the timer.
        createSnow(*holder.getParent(), RD::number(minX, maxX));
    }
    holder.plan([&holder, minX, maxX] { emitBatches(holder, minX, maxX); },
                RD::number(30, 50) / 50.0);
}

}  // namespace

void loadSnows(Node& root) {
    for (int i = 0; i < kEmitters; ++i) {
        // Neighbouring ranges overlap by 100, which leaves no gap between emitters.
        emitBatches(U::loadNode().to(root), V::w() * i + 100, V::w() * (i + 1) + 200);
    }
}

}  // namespace daytrip::parkcomplex
