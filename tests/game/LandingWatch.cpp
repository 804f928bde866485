#include "game/LandingWatch.h"

#include "game/Census.h"
#include "host/Kit.h"

namespace daytrip {
namespace {

/// A thing that lands covered is looked at again this many times, this many steps apart.
constexpr int kLooksAgain = 4;
constexpr int kStepsBetweenLooks = 20;

}  // namespace

LandingWatch::LandingWatch(Driver& game) : _game(game) {
    game.afterEachStep([this] { step(); });
}

LandingWatch::~LandingWatch() {
    _game.afterEachStep({});
}

void LandingWatch::step() {
    std::vector<Ref<Movable>> falling;
    if (MivoTool::hasWorld()) {
        for (Node* node : MivoTool::rootNode().subtree()) {
            if (auto* movable = node->as<Movable>(); movable && movable->isFalling()) {
                falling.emplace_back(movable);
            }
        }
    }
    for (const Ref<Movable>& node : std::exchange(_falling, std::move(falling))) {
        if (!node || node->isFalling() || node->_ignoreTouch || !liesOnTheFloor(*node)) {
            continue;
        }
        if (const auto covered = shareCovered(_game, *node); covered >= kMostlyCovered) {
            _suspects.push_back(
                {node, node->getParent(), node->point(),
                 fmt::format("{:.0f} % covered: {}", *covered * 100, nameOf(*node->_myInfo)),
                 kLooksAgain, kStepsBetweenLooks});
        }
    }
    for (Suspect& suspect : _suspects) {
        if (--suspect.stepsToLook <= 0) {
            lookAgain(suspect);
        }
    }
    std::erase_if(_suspects, [](const Suspect& suspect) { return suspect.looksLeft <= 0; });
}

void LandingWatch::lookAgain(Suspect& suspect) {
    Movable* node = suspect.node.get();
    const bool stays = node && !node->isFalling() && liesOnTheFloor(*node) &&
                       node->getParent() == suspect.floor.get() && node->point() == suspect.landed;
    if (!stays || shareCovered(_game, *node) < kMostlyCovered) {
        suspect.looksLeft = 0;
    } else if (--suspect.looksLeft == 0) {
        _hidden.push_back(suspect.fault);
    }
    suspect.stepsToLook = kStepsBetweenLooks;
}

}  // namespace daytrip
