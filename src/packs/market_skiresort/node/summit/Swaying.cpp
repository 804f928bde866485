/*
 * Answers a tap with a sound and a sequence of turns, both handed in by the derived class. The
 * constructor appends a step that clears _touchTag, so the end of the sequence is what lets the
 * next tap through.
 */
#include "packs/market_skiresort/node/summit/Swaying.h"

#include "host/Kit.h"

namespace daytrip::skiresort {
namespace {
constexpr SoundId kRustle{26108007};
constexpr SoundId kKnock{26106002};

Step swing(double seconds, double angle) {
    return easing(Ease::SineInOut, rotateTo(seconds, angle));
}
}  // namespace

Swaying::Swaying(const Params& params, SoundId sound, Steps sway)
    : StaticNode(params), _sound(sound), _sway(std::move(sway)) {
    _ignoreDetect = true;
    _sway.push_back(fn([this] { _touchTag = false; }));
}

void Swaying::onTouchBegan2(const Touch&) {
    if (!std::exchange(_touchTag, true)) {
        shakeAction();
    }
}

void Swaying::shakeAction() {
    soundEffect::playEffectsfx(_sound);
    // shakeAction is public and can be called without the lock, so an earlier swing may still be
    // turning the node.
    _shakeAct.stop();
    _shakeAct = line(_sway);
}

// The angles are absolute and the last one is 0, so the plant comes to rest upright.
S_chlorophytum::S_chlorophytum(const Params& params)
    : Swaying(params, kRustle,
              {swing(0.7, -4), swing(1, 5), swing(1, -2), swing(0.7, 3), swing(0.7, -1),
               swing(0.7, 0)}) {
    _categoryName = "s_chlorophytum";
    _imgName = "skiresort/static/grillhouse/chlorophytum.png";
}

S_photoframe::S_photoframe(const Params& params)
    : Swaying(params, kKnock,
              {rotateTo(0.2, 5), rotateTo(0.15, -3), easing(Ease::InOut, rotateTo(0.2, 3), 2),
               rotateTo(0.1, 0)}) {
    _categoryName = TAG;
    _imgName = params["imgName"].text("skiresort/static/grillhouse/photoframe1.png");
}

}  // namespace daytrip::skiresort
