/*
 * Keeps the water life that the tanks share: one record per node id for drift, fall, bubbles and
 * trail, and an ordered list for the school. A repeating step drifts and bubbles the held nodes
 * that the derived tank calls afloat. While the finger moves, a faster chain of follow steps pulls
 * each placed school fish towards its leader, the first of them towards a hidden sprite kept
 * inside the finger area. Lifting a node out stops its actions, drops its record and moves the
 * fish behind it up.
 */
#include "packs/market_liner/node/tanks/Tank.h"

#include <algorithm>

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kSwimSound{26130021};
constexpr int kSinkFishTag[] = {12, 26, 30, 16, 17};
constexpr int kFishSchoolTag = 18;
constexpr double kDriftEvery = 1.2;
constexpr double kTrailFadeSeconds = 2;

/// A place in the school. Every step closes an eighth of the gap to the leader and adds `offset`.
struct Place {
    std::size_t leader;  ///< A place, counted from 1; 0 is the finger.
    Point offset;
};

// A leader stands before its followers, so one pass through the school moves it first and they aim
// at its new point. Places 2 and 3 follow 1, places 4 to 6 follow 2, places 7 to 10 follow 4, and
// the last five follow 7.
constexpr Place kFishInfo[] = {
    {0, {0, 0}},  {1, {2, 2}},  {1, {2, -2}}, {2, {2, 2}},   {2, {2, -2}},
    {2, {2, -6}}, {4, {2, -2}}, {4, {2, 2}},  {4, {2, -6}},  {4, {2, -10}},
    {7, {2, -2}}, {7, {2, 2}},  {7, {2, -6}}, {7, {2, -10}}, {7, {2, -14}},
};

Step randomMove() {
    const int seconds = RD::number(1, 2);
    return moveBy(seconds, {RD::number(-10, 10), RD::number(-10, 10)});
}
}  // namespace

Tank::Tank(const Params& params, Rect fingerArea) : StaticNode(params), _fingerArea(fingerArea) {
    _categoryName = "S_aquarium";
}

void Tank::loadOther() {
    loadFishSchool();
}

void Tank::loadFishSchool() {
    _fingerPoint = D::img("point.png").to(*this).hide();
}

void Tank::initData() {
    // Nodes held by now did not come in through a drop, so the school fish among them get their
    // places here.
    for (Movable* node : heldItems()) {
        addToFishSchool(*node);
    }
    cycle({fn([this] { nodeFloating(); }), delay(kDriftEvery)});
}

bool Tank::isSinkFish(const Movable& node) {
    return node.isCategory("d_fish") && std::ranges::count(kSinkFishTag, node._tag) == 0;
}

bool Tank::isFishSchool(const Movable& node) {
    return node.isCategory("d_fish") && node._tag == kFishSchoolTag;
}

void Tank::addToFishSchool(Movable& node) {
    if (isFishSchool(node)) {
        _fishSchool.emplace_back(node);
        updateFishInfo();
    }
}

void Tank::updateFishInfo() {
    // Places go by index, so gone fish must be dropped first: if the first of three is gone, the
    // second takes place 1 and follows the finger.
    T::removeGone(_fishSchool);
    // Fish beyond the last place get no leader, and just float.
    for (std::size_t index = 0; index < std::min(_fishSchool.size(), std::size(kFishInfo));
         ++index) {
        const auto& [leader, offset] = kFishInfo[index];
        Swimmer& fish = _swimmers[_fishSchool[index]->id()];
        // Place 4 has leader 2 and so follows `_fishSchool[1]`. A leader's index is lower than its
        // follower's, which keeps the lookup in range.
        fish._leader =
            leader == 0 ? static_cast<Node*>(_fingerPoint.get()) : _fishSchool[leader - 1].get();
        fish._offset = offset;
    }
}

void Tank::nodeTouchBegan(Movable& node) {
    leaveEvnet(node);
}

// The order matters. The calls before the erase look the node up with [], which would make a fresh
// record if they ran after it, and the fish must be off the list before updateFishInfo hands out
// records again.
void Tank::leaveEvnet(Movable& node) {
    stopFallDowAct(node);
    stopFloatingAct(node);
    removeFishTankFallBubble(node);
    _swimmers[node.id()]._tuoweiParticle.remove();
    _swimmers.erase(node.id());
    T::removeOrder(_fishSchool, &node);
    updateFishInfo();
}

void Tank::startFall(Movable& node, Steps steps) {
    stopFallDowAct(node);
    _swimmers[node.id()]._fallAct = node.line(std::move(steps));
}

void Tank::stopFallDowAct(Movable& node) {
    _swimmers[node.id()]._fallAct.stop();
}

// Floating

void Tank::nodeFloating() {
    // This comes round every 1.2 seconds for the same nodes. Drift and bubbles start only where
    // there are none, so a repeat serves just the nodes that are new or have finished drifting.
    for (Movable* node : heldItems()) {
        if (!isAfloat(*node)) {
            continue;
        }
        nodeFloatingAct(*node);
        const Node* mouth =
            node->isRole() ? node->asRole()->getMouth() : node->as<DynamicNode>()->getMouth();
        if (node->isCategory("peasecod")) {
            loadFishTankFallBubble(*node, node->center(), 1);
        } else if (mouth) {
            loadFishTankFallBubble(*node, node->convertToNodeSpace(mouth->worldpoint()), 1);
        }
    }
}

void Tank::nodeFloatingAct(Movable& node) {
    ActionHandle& drift = _swimmers[node.id()]._moveAct;
    if (!drift) {
        // The target of the third move is read while the steps are built, before the node has
        // moved, so the two random moves are undone and it does not wander off.
        drift = node.line({randomMove(), randomMove(), moveTo(RD::number(1, 2), node.point()),
                           fn([this, &node] { onDriftEnded(node); })});
    }
}

void Tank::stopFloatingAct(Movable& node) {
    _swimmers[node.id()]._moveAct.stop();
}

void Tank::loadFishTankFallBubble(Movable& node, Point pos, double size) {
    Ref<Particles>& bubbles = _swimmers[node.id()]._bubbles;
    if (!bubbles) {
        bubbles = Tool::createParticle("paopao2", node).z(1000).p(pos).scale(size);
    }
}

void Tank::removeFishTankFallBubble(Movable& node) {
    _swimmers[node.id()]._bubbles.remove();
}

// The school

void Tank::playerMoveAction() {
    if (_playerMoveAct) {
        return;
    }
    if (!sound::isPlaying(_schoolFishSound)) {
        _schoolFishSound = soundEffect::playEffectsfx(kSwimSound);
    }
    _playerMoveAct = cycle({delay(kStepSeconds), fn([this] { playVariableMove2(); })});
}

void Tank::limitFingerPoint(double x, double y) {
    Point pos = convertToNodeSpace({x, y});
    // With a finger area of {50, 50, 300, 100}, an x of 400 becomes 350 and a y of 20 becomes 50.
    Tool::limitNodePos(pos, _fingerArea.x, _fingerArea.right(), _fingerArea.y, _fingerArea.top());
    _fingerPoint->p(pos);
}

void Tank::playVariableMove2() {
    updateFishInfo();  // A fish may have gone without being lifted out.
    for (const Ref<Movable>& fish : _fishSchool) {
        const Swimmer& place = _swimmers[fish->id()];
        if (!place._leader) {
            continue;
        }
        // A drift or fall that was still running would move the fish against this step.
        fish->stopAllActions();
        loadTrail(*fish);
        const Point gap = place._leader->point() - fish->point();
        // A gap of 80 with an offset of 2 moves the fish by 80 / 8 + 2 = 12. It comes to rest
        // where the two parts cancel, at eight times the offset: {2, -6} settles at {16, -48} from
        // a leader that stays still.
        fish->scaleX(gap.x > 0 ? -1 : 1).p(fish->point() + gap / 8 + place._offset);
        fish->updateNodeData();
    }
}

void Tank::loadTrail(Movable& fish) {
    if (Ref<Particles>& trail = _swimmers[fish.id()]._tuoweiParticle; !trail) {
        trail = Tool::createParticle("tuowei_yu", fish)
                    .z(-1)
                    .p(fish.cw() + 10, fish.ch() / 2)
                    .scale(0.5);
        trail->setPositionType(Particles::PositionType::Free).setFreeSpace(*this);
    }
}

void Tank::stopPlayerMoveAction() {
    _playerMoveAct.stop();
}

void Tank::playerMoveStop() {
    stopPlayerMoveAction();
    T::removeGone(_fishSchool);
    for (const Ref<Movable>& fish : _fishSchool) {
        stopTrail(*fish);
        fish->updateNodeData();
        fish->_ignoreTouch = false;
        fish->_ignoreDetect = false;
    }
    // The handle leaves the member now and is stopped half a second later, so a swim that begins
    // in between keeps its own sound.
    plan([ended = std::exchange(_schoolFishSound, {})] { sound::stopSound(ended); }, 0.5);
}

void Tank::stopTrail(Movable& fish) {
    // Emptying the member first lets a new trail begin while the old one fades out and removes
    // itself.
    if (const Ref<Particles> trail = std::exchange(_swimmers[fish.id()]._tuoweiParticle, {})) {
        trail->stopSystem().line({delay(kTrailFadeSeconds), removeSelf()});
    }
}

}  // namespace daytrip::liner
