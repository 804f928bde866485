/*
 * Throws a burst of drops to the side the sprayer faces. Each sprayer enters itself in the main
 * layer's list when it loads. A burst is a counted loop that makes one sprite at a time, and each
 * sprite removes itself when its flight is over.
 */
#include "packs/market_liner/node/pooldeck/S_spray.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kSpraySound{26135003};
constexpr Point kMouthFromFoot{48, 132};
constexpr int kDrops = 90;
constexpr double kDropGap = 1.0 / 30;
}  // namespace

S_spray::S_spray(const Params& params) : StaticNode(params) {
    _categoryName = "s_spray";
    _imgName = "liner/2/static/spray/1.png";
    _ignoreDetect = true;
    flipX(params["isFlipX"].flag());
}

void S_spray::loadOther() {
    mainLayer()._sprays.emplace_back(this);
}

void S_spray::onTouchBegan2(const Touch&) {
    if (tapSquash(kTapBounce)) {
        openSprayEvent();
    }
}

void S_spray::openSprayEvent() {
    soundEffect::playEffectsfx(kSpraySound);
    _sprayAct.stop();
    // Ninety drops at thirty a second last three seconds; stopping the old burst first makes a new
    // tap start the count again.
    _sprayAct = cycle({fn([this] { spitDrop(); }), delay(kDropGap)}, kDrops);
}

void S_spray::spitDrop() {
    // Mirrors mouth and flight together: a flipped sprayer spits from cw() / 2 - 48 and to the
    // left.
    const double side = flipX() ? -1 : 1;
    D::img("liner/2/static/spray/drop.png")
        .to(*this, -1)
        .p(cw() / 2 + side * kMouthFromFoot.x, kMouthFromFoot.y)
        .scale(N::random(7, 12) / 10.0)
        .line({jumpBy(0.8, {side * N::random(210, 250), -N::random(40, 70)}, N::random(100, 115)),
               together({scaleTo(0.2, 2.5, 0.8), fadeOut(0.2)}), removeSelf()});
}

}  // namespace daytrip::liner
