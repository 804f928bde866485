/*
 * Ripens the food it holds, once on load for what already lies there and again after Furniture has
 * accepted a node. cook goes over all held items each time and passes over those that are no
 * DynamicNode.
 */
#include "packs/market_skiresort/node/summit/S_stove.h"

#include "host/Kit.h"

namespace daytrip::skiresort {
namespace {
constexpr SoundId kSizzle{26137002};
}  // namespace

void S_stove::initData() {
    Furniture::initData();
    Tool::createParticle("reqilz", *this).p(cw() / 2, ch()).z(1000);
    cook();
}

bool S_stove::staticJudgeNode(Movable& node) {
    if (!Furniture::staticJudgeNode(node)) {
        return false;
    }
    soundEffect::playEffectsfx(kSizzle);
    cook();
    return true;
}

void S_stove::cook() {
    for (Movable* node : heldItems()) {
        if (auto* food = node->as<DynamicNode>()) {
            food->ripening(true);
        }
    }
}

}  // namespace daytrip::skiresort
