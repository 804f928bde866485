/*
 * Colours a feather by its tag and sets it breathing at load; a tap shuts off further touches,
 * sparkles and sends it up in a fading flight that ends hidden.
 */
#include "host/base/S_baseFeather.h"

#include <array>

#include "host/Kit.h"

namespace daytrip {
namespace {
constexpr std::array<Color, 4> kColors{
    {{255, 190, 214}, {170, 226, 255}, {255, 232, 150}, {190, 240, 190}}};
constexpr double kFlightSeconds = 1.6;
}  // namespace

S_baseFeather::S_baseFeather(const Params& params) : StaticNode(params) {
    _categoryName = "s_feather";
    _imgName = "common/feather.png";
    _ignoreDetect = true;
}

void S_baseFeather::loadOther() {
    // The unsigned cast keeps the index in range even for a `_tag` of 0: 1 gives 0, 5 gives 0
    // again, 0 gives 3.
    color(kColors[static_cast<unsigned>(_tag - 1) % kColors.size()]);
    actionFn::breathAction2(*this, 1.4, 1);
}

void S_baseFeather::onTouchBegan2(const Touch&) {
    _ignoreTouch = true;
    soundEffect::playEffectsfx(sfx::kSparkle);
    Tool::createParticle("sparkle", *getParent()).p(getBoundingBox().center()).z(z() + 1);
    line({
        together(
            {sinBy(kFlightSeconds, {0, 220}, 24, 2), easing(Ease::In, fadeOut(kFlightSeconds))}),
        hideSelf(),
    });
}

}  // namespace daytrip
