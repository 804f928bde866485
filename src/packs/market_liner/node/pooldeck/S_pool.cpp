/*
 * Puts what is dropped into the basin at a depth that suits it and keeps it bobbing. The water is
 * drawn over the things in the pool, so their lower parts look submerged. Rain rings run on a loop
 * of their own, which weather reports start and stop.
 */
#include "packs/market_liner/node/pooldeck/S_pool.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kSplashSound{26135001};
/// What is let go with its foot in here goes into the water.
constexpr Rect kBasin{30, -100, 1180, 290};
constexpr double kSurfaceY = 82;
constexpr double kWadingDepth = 0.25;  ///< Of a role's height.
constexpr double kWaterZ = 999;

void bob(Node& node) {
    // A random time from 1.0 to 1.4 keeps neighbours from moving in step.
    actionFn::waggleAction(node, {0, -5}, N::random(10, 14) / 10.0);
}
}  // namespace

S_pool::S_pool(const Params& params) : StaticNode(params) {
    _categoryName = "s_pool";
    _imgName = "liner/2/static/pool/1.png";
    _canPlaceRole = true;
}

void S_pool::loadOther() {
    mainLayer()._pool = this;
    Sprite& water = D::img("liner/2/static/pool/water.png").to(*this, kWaterZ).anchor(kFoot);
    actionFn::waggleAction(water.p(cw() / 2, 0), {0, -5}, 1.5);
}

void S_pool::initData() {
    // Things held from the start get their bobbing here, as bob() is otherwise called only on a
    // drop.
    for (Movable* node : heldItems()) {
        bob(*node);
    }
    // The visit's first report was sent before the pool was built.
    poolBgWeatherVariationEvent(game().LINER_WEATHER_TYPE);
}

bool S_pool::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point foot = dropPoint(box);
    if (!kBasin.contains(foot)) {
        return false;
    }
    // A quarter of the height goes under: a role 200 tall stands at 82 - 50 = 32 exactly, as both
    // limits are equal. A thing 40 tall may float anywhere from 72 to 92.
    const double lowest = kSurfaceY - box.height * kWadingDepth;
    const double highest = node.isRole() ? lowest : kSurfaceY + 10;
    Tool::limitNodePos(foot, kBasin.x + box.width / 2, kBasin.right() - box.width / 2, lowest,
                       highest);
    node.standOn(*this, {.pos = foot, .noSnd = true});
    bob(node);
    soundEffect::playEffectsfx(kSplashSound);
    // The splash is one step above the water in z and at the surface, not at the foot, which lies
    // deeper for a role.
    Tool::createParticle("baby_shuihua", *this).z(kWaterZ + 1).p(foot.x, kSurfaceY);
    if (Role* role = node.asRole()) {
        role->play_happy();
    } else if (auto* item = node.as<DynamicNode>()) {
        item->fillWater();
    }
    return true;
}

void S_pool::poolBgWeatherVariationEvent(WeatherType type) {
    // Stopped whatever the weather, so that a second report of rain does not start a second loop
    // beside the first.
    _rainAct.stop();
    if (type == WeatherType::Rain && !IS_LOW_DEVICE()) {
        _rainAct = cycle({fn([this] { loadRainRing(); }), delay(0.05)});
    }
}

void S_pool::loadRainRing() {
    // A ring lives 0.6 seconds and a new one comes every 0.05, so about twelve are on the water at
    // once.
    D::img("liner/1/static/fishrod/wave/1_2.png")
        .to(*this)
        .p({N::random(kBasin.x + 40, kBasin.right() - 40), N::random(95, 145)})
        .scale(0)
        .line({together({scaleTo(0.5, 1), fadeOut(0.6)}), removeSelf()});
}

}  // namespace daytrip::liner
