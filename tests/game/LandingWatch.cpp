#include "game/LandingWatch.h"

#include "engine/action/Step.h"
#include "game/Census.h"
#include "host/Kit.h"

namespace daytrip {
namespace {

/// Longer than any motion that a thing's parts make as it lands, such as a ball's bounces. Some
/// parts never stop moving, and so a landing is judged after this at the latest.
constexpr auto kStepsToRest = static_cast<int>(1.5 / kStepSeconds);
/// A thing that lands covered is looked at again this many times, this many steps apart.
constexpr int kLooksAgain = 4;
constexpr int kStepsBetweenLooks = 20;

/// Whether a part of the node's own, not an item of its own, is moving.
bool partsMove(const Node& node) {
    return std::ranges::any_of(node.children(), [](Node* part) {
        return !part->as<Item>() && (part->actionCount() > 0 || partsMove(*part));
    });
}

}  // namespace

bool LandingWatch::Lying::stays() const {
    return node && !node->isFalling() && liesOnTheFloor(*node) &&
           node->getParent() == floor.get() && node->point() == landed;
}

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
        if (node && !node->isFalling() && !node->_ignoreTouch && liesOnTheFloor(*node)) {
            _landings.push_back({{node, node->getParent(), node->point()}, kStepsToRest});
        }
    }
    // A ride that holds the view still, as the liner's observation deck does up in the sky, leaves
    // what lies elsewhere out of sight until it brings the view back: the judging waits till then.
    if (MivoTool::hasWorld() && MivoTool::rootNode().isHeldStill()) {
        return;
    }
    // What an item has carried out of every view is judged once it has brought it back.
    for (Landing& landing : _landings) {
        if (!landing.stays()) {
            landing.stepsLeft = 0;
        } else if (isCarriedAway(*landing.node)) {
            continue;
        } else if (--landing.stepsLeft <= 0 || !partsMove(*landing.node)) {
            judge(*landing.node);
            landing.stepsLeft = 0;
        }
    }
    std::erase_if(_landings, [](const Landing& landing) { return landing.stepsLeft <= 0; });
    for (Suspect& suspect : _suspects) {
        if (suspect.stays() && isCarriedAway(*suspect.node)) {
            continue;
        }
        if (--suspect.stepsToLook <= 0) {
            lookAgain(suspect);
        }
    }
    std::erase_if(_suspects, [](const Suspect& suspect) { return suspect.looksLeft <= 0; });
}

void LandingWatch::judge(Movable& node) {
    if (const std::optional<double> covered = shareCoveredFrom(_game, node, kMostlyCovered)) {
        suspect(node, *covered, "");
    }
    // What it landed in front of, which it may hide now.
    const std::vector<Node*>& drawn = node.getParent()->children();
    std::vector<Ref<Movable>> behind;
    for (auto other = drawn.begin(); *other != &node; ++other) {
        auto* movable = (*other)->as<Movable>();
        const auto known = [movable](const Lying& lying) { return lying.node.get() == movable; };
        if (movable && !movable->isFalling() && !movable->_ignoreTouch &&
            liesOnTheFloor(*movable) && std::ranges::none_of(_landings, known) &&
            std::ranges::none_of(_suspects, known) &&
            movable->getBoundingBoxWorld().intersects(node.getBoundingBoxWorld())) {
            behind.emplace_back(movable);
        }
    }
    for (const Ref<Movable>& other : behind) {
        const std::optional<double> covered =
            other ? shareCoveredFrom(_game, *other, kMostlyCovered) : std::nullopt;
        if (!covered) {
            continue;
        }
        node.hide();
        const bool before = shareCoveredFrom(_game, *other, kMostlyCovered).has_value();
        node.show();
        if (!before) {
            suspect(*other, *covered,
                    fmt::format(", since {} landed in front of it", nameOf(*node._myInfo)));
        }
    }
}

void LandingWatch::suspect(Movable& node, double covered, std::string_view why) {
    _suspects.push_back(
        {{node, node.getParent(), node.point()},
         fmt::format("{:.0f} % covered: {}{}", covered * 100, nameOf(*node._myInfo), why),
         kLooksAgain,
         kStepsBetweenLooks});
}

void LandingWatch::lookAgain(Suspect& suspect) {
    if (!suspect.stays() || !shareCoveredFrom(_game, *suspect.node, kMostlyCovered)) {
        suspect.looksLeft = 0;
    } else if (--suspect.looksLeft == 0) {
        _hidden.push_back(suspect.fault);
    }
    suspect.stepsToLook = kStepsBetweenLooks;
}

}  // namespace daytrip
