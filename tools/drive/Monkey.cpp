/*
 * Moves three simulated fingers step by step, in turn with the game's time. An idle finger counts
 * down, then picks a start and a goal, mostly from the touchable nodes in view; one that is down
 * glides to its goal, holds there and is lifted. All fingers draw from one random source, so an
 * extra draw anywhere changes the rest of the play.
 */
#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "host/Kit.h"
#include "host/ui/ButtonLayer.h"
#include "host/world/TouchRouter.h"

namespace daytrip {
namespace {

Rect screen() {
    return {0, 0, V::w(), V::h()};
}

bool isBackButton(const Node& node) {
    return dynamic_cast<const ButtonLayer*>(node.getParent()) != nullptr;
}

}  // namespace

void Monkey::play(double seconds) {
    for (long steps = std::lround(seconds / kStepSeconds); steps > 0; --steps) {
        for (int number = 0; number < std::ssize(_fingers); ++number) {
            step(number);
        }
        _driver.wait(kStepSeconds);
    }
    _driver.host().touches().releaseAll();
}

void Monkey::step(int number) {
    Finger& finger = _fingers[number];
    if (!finger.isDown) {
        if (--finger.stepsLeft <= 0) {
            begin(number);
        }
    } else if (finger.stepsLeft > 0 && !chance(0.003)) {
        // Dividing the way left by the steps left brings the last step onto the goal: 90 units in
        // 3 steps go as 90/3, 60/2, 30/1.
        finger.point += (finger.goal - finger.point) / finger.stepsLeft--;
        _driver.move(finger.point, number);
    } else if (finger.stepsLeft > 0 || --finger.holdSteps < 0) {
        // Reached half-way by the 0.3% chance, or after arrival when the hold runs out. The reset
        // below also zeroes holdSteps, which begin leaves alone for plain drags.
        _driver.up(finger.point, number);
        // The second and third finger join in only now and then.
        finger = {.stepsLeft = _random.integer(1, 25 + 90 * number)};
    }
}

void Monkey::begin(int number) {
    const std::vector<Node*> inView = touchablesInView();
    Finger& finger = _fingers[number];
    const bool aimed = !inView.empty() && chance(0.85);
    finger.point = aimed ? pointOn(*inView[_random.next() % inView.size()]) : anywhere();
    const std::vector<Node*> under = _driver.host().touches().candidatesAt(finger.point);
    // The finger stays up with its countdown run out, so it tries another point on the next step.
    if (!under.empty() && isBackButton(*under.front())) {
        return;
    }
    const bool lifts = !under.empty() && under.front()->as<Movable>();
    finger.isDown = true;
    finger.stepsLeft = _random.integer(4, 30);
    if (!aimed && MivoTool::hasWorld()) {
        const WorldRoot& root = MivoTool::rootNode();
        // The heading turns round within 20 of either limit. The finger moves against it: heading
        // 1 puts the goal between 260 to the left and 80 to the right.
        _heading = root.px() < root.minX + 20 ? -1 : root.px() > root.maxX - 20 ? 1 : _heading;
        finger.goal =
            finger.point - Point{_heading * _random.real(-80, 260), _random.real(-60, 60)};
    } else if (chance(lifts ? 0.1 : 0.7)) {
        finger.stepsLeft = 0;
        finger.holdSteps = _random.integer(0, 8);
    } else if (lifts) {
        aim(finger, inView);
    } else {
        finger.goal = finger.point + Point{_random.real(-160, 160), _random.real(-160, 160)};
    }
    // The offsets above, and the one in aim, can carry the goal off the screen.
    Tool::limitNodePos(finger.goal, 0, V::w(), 0, V::h());
    _driver.down(finger.point, number);
}

void Monkey::aim(Finger& finger, const std::vector<Node*>& inView) {
    if (chance(0.06)) {
        finger.goal = {chance(0.5) ? 5 : V::w() - 5, _random.real(100, 600)};
        finger.holdSteps = _random.integer(5, 60);
    } else if (inView.empty() || chance(0.15)) {
        finger.goal = anywhere();
    } else {
        // Fixed things are what drops are meant for, so they get a second draw.
        Node* target = inView[_random.next() % inView.size()];
        // The second draw stands even if it is movable again: were half the nodes movable, a
        // quarter of these targets still would be.
        if (target->as<Movable>()) {
            target = inView[_random.next() % inView.size()];
        }
        finger.goal = pointOn(*target) + Point{0, _random.real(0, 50)};
    }
}

std::vector<Node*> Monkey::touchablesInView() const {
    std::vector<Node*> found;
    for (Node* node : _driver.nodes()) {
        if (node->isTouchBound() && node->isShown() && !isBackButton(*node)) {
            const Rect box = node->getBoundingBoxWorld();
            // The overlap keeps the lower bounds in pointOn from passing the upper ones.
            if (!box.empty() && box.intersects(screen())) {
                found.push_back(node);
            }
        }
    }
    return found;
}

Point Monkey::pointOn(const Node& node) {
    const Rect box = node.getBoundingBoxWorld();
    return {_random.real(std::max(box.x, 0.0), std::min(box.right(), V::w())),
            _random.real(std::max(box.y, 0.0), std::min(box.top(), V::h()))};
}

Point Monkey::anywhere() {
    return {_random.real(0, V::w()), _random.real(0, V::h())};
}

}  // namespace daytrip
