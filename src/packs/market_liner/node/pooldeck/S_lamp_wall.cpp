/*
 * Shows a dimmed row of stars and turns a tap into a request to the main layer for light. The tap
 * handler does not call lampEffect() itself; that is open to callers who reach the wall through
 * the layer.
 */
#include "packs/market_liner/node/pooldeck/S_lamp_wall.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/pooldeck/Tap.h"

namespace daytrip::liner {
namespace {
constexpr Frames kRunningStars{
    .prefix = "liner/2/static/lamp_wall/lights_", .count = 3, .seconds = 0.4};
constexpr int kRounds = 8;
constexpr double kDimmed = 110;
}  // namespace

S_lamp_wall::S_lamp_wall(const Params& params) : StaticNode(params) {
    _categoryName = "s_lamp_wall";
    _imgName = "liner/2/static/lamp_wall/1.png";
    _ignoreDetect = true;
}

void S_lamp_wall::loadOther() {
    mainLayer()._lampWall = this;
    _lights = D::img(fmt::format("{}1.png", kRunningStars.prefix))
                  .to(*this)
                  .p(cw() / 2, 101)
                  .opacity(kDimmed);
}

void S_lamp_wall::onTouchEnded2(const Touch& touch) {
    StaticNode::onTouchEnded2(touch);
    if (wasTap(touch)) {
        soundEffect::playEffectsfx(sfx::kSparkle);
        mainLayer().openLight();
    }
}

void S_lamp_wall::lampEffect() {
    // Stopping first makes a repeated call start afresh instead of running two effects on one
    // sprite. The last step returns to the opacity that loadOther() gave the stars.
    _lights->stopAllActions().line(
        {fadeIn(0.2), A::cycle({image(kRunningStars)}, kRounds), fadeTo(0.5, kDimmed)});
}

}  // namespace daytrip::liner
