/*
 * Accepts food dropped on the grill, sets it within the cooking area and starts its ripening 0.2
 * seconds later, while food already there on loading starts at once. Lifting food adds steam, and
 * _hotParticle remembers it for half a second so that quick repeated lifts don't pile up clouds.
 */
#include "packs/market_seaside/node/S_stove.h"

#include "host/Kit.h"

namespace daytrip::seaside {
namespace {

constexpr SoundId kFire{26137001};
constexpr SoundId kSizzle{26137002};

void cook(Movable& node) {
    // Whatever is no DynamicNode is left as it is.
    if (auto* food = node.as<DynamicNode>()) {
        food->ripening(true);
    }
}

}  // namespace

S_stove::S_stove(const Params& params) : StaticNode(params) {
    _categoryName = "s_stove";
    _imgName = "seaside/static/stove/1.png";
}

void S_stove::loadOther() {
    D::img("seaside/static/stove/light.png").to(*this, 1).p(135.6, 116);
    Tool::createParticle("reqilz", *this, false).z(10000).p(132.9, 125.9).scale(1.5);
    playSoundEff();
}

void S_stove::playSoundEff() {
    _soundEff = soundEffect::playEffectsfx(kFire);
    Tool::setEffect(_soundEff, {_position.x + 50, 0}, V::w_2(), V::w());
    MivoTool::startSetSoundArea();
}

void S_stove::initData() {
    for (Movable* food : heldItems()) {
        cook(*food);
    }
}

bool S_stove::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    if (!node.isDynamic() || !node.isCategory("d_food") || pos.y <= 70) {
        return false;
    }
    // The drop test is looser than the resting area: a y of 75 is accepted and raised to 90.
    Tool::limitNodePos(pos, 55 + box.width / 2, cw() - box.width / 2 - 70, 90, 130);
    node.standOn(*this, {.pos = pos});
    soundEffect::playEffectsfx(kSizzle);
    putDownFood(node);
    return true;
}

void S_stove::putDownFood(Movable& node) {
    node.plan([&node] { cook(node); }, 0.2);
}

void S_stove::loadHotParticle(Movable& node) {
    if (std::ranges::count(_hotParticle, ref(node)) > 0) {
        return;
    }
    Tool::createParticle("guoreqilz", node).z(100).p(node.cw() / 2, 0);
    _hotParticle.emplace_back(node);
    // Ends the pause, after which lifting the same food steams again.
    plan([this, food = ref(node)] { T::removeOrder(_hotParticle, food); }, 0.5);
}

}  // namespace daytrip::seaside
