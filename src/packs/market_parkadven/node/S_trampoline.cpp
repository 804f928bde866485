/*
 * Bounces what it holds on a tap and what it has just accepted on a drop, through one shared
 * routine. The handle kept for each node stops a second chain of hops from starting while the
 * first still runs.
 */
#include "packs/market_parkadven/node/S_trampoline.h"

#include "host/Kit.h"
#include "packs/market_parkadven/game_init.h"

namespace daytrip::parkadven {
namespace {

constexpr double kBounceHeights[] = {150, 180, 140, 90, 50, 20};
constexpr double kGravity = 2400;

}  // namespace

void S_trampoline::onTouchBegan2(const Touch& touch) {
    Furniture::onTouchBegan2(touch);
    for (Movable* node : heldItems()) {
        bounce(*node);
    }
}

bool S_trampoline::staticJudgeNode(Movable& node) {
    const bool taken = Furniture::staticJudgeNode(node);
    if (taken) {
        bounce(node);
    }
    return taken;
}

void S_trampoline::bounce(Movable& node) {
    // Finished handles go first; otherwise an old entry would block the node's next bounce.
    std::erase_if(_bounces, [](const auto& entry) { return !entry.second; });
    if (_bounces.contains(node.id())) {
        return;
    }
    game().G_TURN_ON_FLAG_TRAMPOLINE = true;
    Steps hops;
    for (const double height : kBounceHeights) {
        hops.push_back(fn([] { soundEffect::playEffectsfx(sfx::kBoing); }));
        // The time up and down again under kGravity: a height of 150 gives 2 * sqrt(300 / 2400),
        // about 0.71 seconds.
        hops.push_back(jumpBy(2 * std::sqrt(2 * height / kGravity), {0, 0}, height));
    }
    _bounces[node.id()] = node.line(hops);
    if (Role* role = node.asRole()) {
        role->play_happy();
    }
}

}  // namespace daytrip::parkadven
