/*
 * Holds what floats, and keeps one _afloat entry per thing with its waterline picture and the
 * handles of its running motions. A drop goes through staticJudgeNode, which refuses or places the
 * node, and then loadOtherNode, which adds the waterline, the bobbing and the rings of water. On
 * loading, initData gives the things already held their waterline and bobbing again, without the
 * splash. Both touch handlers go through stopFloatAction, which ends the motions and drops the
 * entry, so the next drop starts afresh.
 */
#include "packs/market_seaside/node/S_seaside.h"

#include "host/Kit.h"
#include "host/item/Seat.h"
#include "host/item/Wearable.h"
#include "packs/market_seaside/layer/MainLayer.h"

namespace daytrip::seaside {
namespace {

constexpr SoundId kSplash{26135002};
constexpr Frames kRingFrames{
    .prefix = "seaside/static/seaside/1/1000", .count = 15, .seconds = 0.05};
constexpr Frames kSplashFrames{
    .prefix = "seaside/static/seaside/2/1000", .count = 5, .seconds = 0.1};
constexpr Point kBottleStart{1274.0, 384.8};
constexpr Point kBottleRest{274.0, 384.8};
constexpr std::size_t kMostRings = 20;
/// Nothing counts as flatter than this when its bobbing is worked out.
constexpr double kLowestHeight = 10;
constexpr double kWaveHeight = 6;

bool isOneOf(const Item& node, std::initializer_list<std::string_view> categories) {
    return std::ranges::count(categories, node._categoryName) > 0;
}

bool floats(const Item& node) {
    return isOneOf(node, {"d_ball", "d_motorcycle", "d_swimmingring", "d_surfboard", "d_aerocraft1",
                          "d_driftingBottle", "d_pet"}) ||
           (node.isCategory("d_normal") && node._name == "buoy");
}

bool isSwimmer(const Item& node) {
    return isOneOf(node, {"child", "adult", "zx"});
}

// The y, in the node's own space, at which the water crosses it. What is not named here, such as a
// "zx" or a ball, gets 10.
double waterlineOf(const Item& node) {
    if (isOneOf(node, {"d_normal", "d_aerocraft1", "d_driftingBottle"})) {
        return 15;
    }
    return node.isCategory("child") ? 20 : node.isCategory("adult") ? 40 : 10;
}

/// The rings that a role wears; one that it holds in a hand is no child of its own.
std::vector<Movable*> ringsOf(const Role& role) {
    std::vector<Movable*> rings = role.childrenOf<Movable>();
    std::erase_if(rings, [](const Movable* worn) { return !worn->isCategory("d_swimmingring"); });
    return rings;
}

/// Every swimming ring in the place, lying about or worn.
void listRings(Node& node, std::vector<Ref<Movable>>& rings) {
    for (Node* child : node.getChildren()) {
        if (auto* ring = child->as<Movable>(); ring && ring->isCategory("d_swimmingring")) {
            rings.emplace_back(*ring);
        }
        // Goes below each child whatever it is, as a worn ring hangs under its role.
        listRings(*child, rings);
    }
}

}  // namespace

S_seaside::S_seaside(const Params& params) : StaticNode(params) {
    _categoryName = "s_seaside";
    _canPlaceRole = true;
    _tblIndex = 71;
    mainLayer()._roleStaticNode[_tblIndex] = this;
}

void S_seaside::loadOther() {
    // The seabed finds the surface through this pointer when it needs a splash.
    mainLayer()._seaside = this;
    contentSize({1200, 550});
}

void S_seaside::initData() {
    for (Movable* node : heldItems()) {
        // A swimmer who is held here without a ring goes to the floor; only a fresh drop, through
        // acceptRole, makes a new ring.
        if (isSwimmer(*node) && !jugedHaveSwim(*node->asRole())) {
            node->placeFloor();
            continue;
        }
        if (node->isRole()) {
            // Called for its side effect: it locks the ring of a role that is no swimmer. Swimmers
            // had theirs locked by the test above.
            jugedHaveSwim(*node->asRole());
        }
        loadRipple(*node);
        floatAction(*node);
        // A bottle that was left on its way in goes on, or it might never come within reach.
        if (node->isCategory("d_driftingBottle") && node->getBoundingBox().right() > cw()) {
            driftingBottleGoIn(*node);
        }
    }
}

// Finds the node's entry or adds an empty one. The reference points into a vector, so a later call
// that adds or erases an entry can leave it dangling: use it at once and don't keep it.
S_seaside::Afloat& S_seaside::afloat(Movable& node) {
    const auto found = std::ranges::find(_afloat, ref(node), &Afloat::node);
    return found != _afloat.end() ? *found : _afloat.emplace_back(Afloat{node});
}

// Taking things in

bool S_seaside::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    Point pos = dropPoint(box);
    // For a role this test can also create a ring, so it must run once per drop. Other things are
    // judged by kind alone.
    if (node.isRole() ? !acceptRole(*node.asRole()) : !floats(node)) {
        return false;
    }
    const double half = box.width / 2;
    if (node.isCategory("d_aerocraft1")) {
        Tool::limitNodePos(pos, 30 + half, cw() - half - 100, 70, ch() - box.height - 121);
    } else {
        // Keeps the whole width on the water. On the 1200 by 550 surface, a ball 100 wide and 80
        // high stays within x 80 to 1130 and y 70 to 460.
        Tool::limitNodePos(pos, 30 + half, cw() - half - 20, node.isRole() ? 110 : 70,
                           ch() - box.height / 2 - 50);
    }
    node.standOn(*this, {.pos = pos, .high = 0});
    soundEffect::playEffectsfx(kSplash);
    Tool::createParticle("shuihua", node)
        .z(9999)
        .p(node.cw() / 2, 0)
        .line({delay(2), removeSelf()});
    // Comes after standOn, because the rings of water take their place and z from where the node
    // now stands.
    loadOtherNode(node);
    return true;
}

bool S_seaside::acceptRole(Role& role) {
    // For a swimmer, jugedIsHave is true while the ring is still missing. So a role that is no
    // swimmer, or one with a ring, gets in here, and only a swimmer without one goes on to the
    // count.
    if (!isSwimmer(role) || !jugedIsHave(role)) {
        return true;
    }
    // Counted afresh, since rings come and go with the bin and with every visit.
    std::vector<Ref<Movable>>& rings = mainLayer()._swimmingring;
    rings.clear();
    listRings(MivoTool::rootNode(), rings);
    if (rings.size() > kMostRings) {
        return false;
    }
    // Made after the count, the new ring has to be added by hand to keep the layer's list
    // complete.
    rings.emplace_back(putSwimming(role));
    return true;
}

/// False for a swimmer who has a ring already.
bool S_seaside::jugedIsHave(Role& role) {
    return !(isSwimmer(role) && jugedHaveSwim(role));
}

/// Also locks the ring: in the water it stays on.
bool S_seaside::jugedHaveSwim(Role& role) {
    const std::vector<Movable*> rings = ringsOf(role);
    if (!rings.empty()) {
        // roleTouchBegan undoes this when the role is lifted out.
        rings.front()->_ignoreTouch = true;
    }
    return !rings.empty();
}

Movable& S_seaside::putSwimming(Role& role) {
    WorldRoot& root = MivoTool::rootNode();
    // The ring is first made in the root, hence a position in the root's space; its Wearable side
    // then joins it to the role. The cast below is not checked, so "D_swimmingring" must yield a
    // Wearable.
    Movable& ring = MivoTool::loadDynamic(
        "D_swimmingring",
        {{"position", root.convertToNodeSpace(role.worldpoint())}, {"tag", RD::number(1, 6)}},
        root);
    ring.as<Wearable>()->RoleNode(role, true);
    ring._ignoreTouch = true;
    return ring;
}

void S_seaside::loadOtherNode(Movable& node) {
    loadRipple(node);
    floatAction(node);
    loadRipples(node);
    if (auto* vehicle = node.as<Seat>(); vehicle && vehicle->getRoleNum() != 0) {
        vehicle->openAction();
    }
    // Needs loadRipple to have run. The ripple is empty for a motorcycle, which therefore takes
    // the short dip below.
    const Ref<Sprite> ripple = afloat(node)._ripple;
    if (isSwimmer(node) && ripple) {
        const Point waterline = ripple->point();
        // The line climbs from the feet while the body sinks by 40. For an adult, whose waterline
        // is 40, the two cancel out at a scale of 1, so the water seems to stand still as the body
        // goes under.
        ripple->py(0).line({moveTo(0.3, waterline)});
        node.line({moveBy(0.3, {0, -40})});
    } else {
        // Down 10 and up 10 again, so the node ends where it was dropped.
        node.line({moveBy(0.2, {0, -10}), moveBy(0.1, {0, 10})});
    }
}

// Floating

void S_seaside::loadRipple(Movable& node) {
    if (node.isCategory("d_motorcycle")) {
        return;
    }
    Sprite& ripple =
        D::img("seaside/static/ripple/2.png").to(node, 9999).p(node.cw() / 2, waterlineOf(node));
    // Slightly wider than the node: 200 over a picture of 100 gives 2.05. The lower bound of 1
    // prevents a division by zero if the picture has no width.
    ripple.scaleX(node.getBoundingBoxWorld().width / std::max(1.0, ripple.cw()) + 0.05);
    actionFn::shaderWave(ripple, {.high = 0.2, .speed = 4, .offY = 0, .waveNum = 4});
    afloat(node)._ripple = ripple;
    if (isSwimmer(node)) {
        // The waterline alone is too shallow to put long legs under water.
        Sprite& water = D::img("seaside/static/ripple/1.png")
                            .to(ripple, -1)
                            .anchor(0.5, 1)
                            .p(ripple.center() - Point{0, kWaveHeight});
        // Hangs from just under the line and is stretched to the waterline's height: 40 over a
        // picture 20 high gives 2. As a child of the ripple it rises and goes with it.
        water.scaleY(waterlineOf(node) / std::max(1.0, water.ch()));
    }
    if (node.isCategory("d_surfboard")) {
        // The board looks different while afloat; nodeTouchBegan puts the other picture back.
        node.display("seaside/dynamic/surfboard1.png");
    } else if (node.isCategory("d_aerocraft1") && node._status == 2) {
        ripple.hide();
    }
}

void S_seaside::floatAction(Movable& node) {
    ActionHandle& bobbing = afloat(node)._floatAct;
    // A second cycle on the same node would add its movement to the first.
    if (bobbing) {
        return;
    }
    // Taller things bob less.
    const double reach = 1000 / std::max(kLowestHeight, node.getCascadeBoundingBox().height);
    const double seconds = RD::number(20, 30) / 10.0;
    // Each way takes 2 to 3 seconds, picked per node so that neighbours don't bob in step. The way
    // back is the exact opposite, so the node does not wander off.
    bobbing = node.cycle({moveBy(seconds, {reach, reach}), moveBy(seconds, {-reach, -reach})});
}

void S_seaside::stopFloatAction(Movable& node) {
    Afloat& gear = afloat(node);
    gear._ripple.remove();
    gear._floatAct.stop();
    // Without this, a bottle lifted within its first 10 seconds would still set off later.
    gear._driftingBottleGoInAct.stop();
    // Must come last, as gear refers to the entry erased here. Entries whose node has gone are
    // swept out on the same pass.
    std::erase_if(_afloat,
                  [&node](const Afloat& entry) { return !entry.node || entry.node == &node; });
}

void S_seaside::nodeTouchBegan(Movable& node) {
    stopFloatAction(node);
    if (node.isCategory("d_surfboard")) {
        node.display("seaside/dynamic/surfboard.png");
    }
}

void S_seaside::roleTouchBegan(Role& role) {
    stopFloatAction(role);
    for (Movable* ring : ringsOf(role)) {
        ring->_ignoreTouch = false;
    }
}

// Rings and splashes

Sprite& S_seaside::waterPicture(Movable& node, Point place, double behind, double extraScale) {
    // The picture belongs to the sea, not to the node, so it stays put when the node moves. Its
    // width follows the node's: 300 over a picture of 150, with 0.05 extra, gives a scale of 2.05.
    Sprite& picture =
        D::img("seaside/static/seaside/1/10001.png").to(*this, node.z() - behind).p(place);
    return picture.scale(node.getCascadeBoundingBox().width / std::max(1.0, picture.cw()) +
                         extraScale);
}

void S_seaside::loadRipples(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    waterPicture(node, dropPoint(box) + Point{0, box.height / 10}, 1, 0)
        .line({image(kRingFrames), removeSelf()});
}

void S_seaside::loadSpray(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    // The seabed calls this for nodes that stand on it and not on the surface, so the centre is
    // converted from world space.
    const Point middle = convertToNodeSpace(box.center());
    Sprite& splash = waterPicture(node, middle, 1, 0.05).anchor(kFoot);
    splash.p(middle - Point{10 * splash.scale(), 5}).line({image(kSplashFrames), removeSelf()});
    // With 2 for its depth against the splash's 1, the ring lies behind the splash.
    waterPicture(node, middle + Point{0, box.height / 10}, 2, 0.05)
        .line({image(kRingFrames), removeSelf()});
}

// The drifting bottle

Movable& S_seaside::loadDriftingBottle() {
    // The start, x 1274, lies beyond the surface's width of 1200.
    Movable& bottle = MivoTool::loadDynamic(
        "D_driftingBottle", {{"position", kBottleStart}, {"imgName", "seaside/dynamic/key/1.png"}},
        *this);
    MivoTool::loadDynamic(
        "D_map1", {{"position", Point{78.1, 15.3}}, {"tag", RD::number(1, 2)}, {"z", -1}}, bottle);
    loadRipple(bottle);
    floatAction(bottle);
    afloat(bottle)._driftingBottleGoInAct = plan(
        [this, waiting = ref(bottle)] {
            // The bottle may have gone by the time the 10 seconds are up.
            if (waiting) {
                driftingBottleGoIn(*waiting);
            }
        },
        10);
    return bottle;
}

// Both actions run on the bottle, so lifting it ends them.
void S_seaside::driftingBottleGoIn(Movable& bottle) {
    // Saving every 0.2 s records how far the bottle has come, so that after a reload initData can
    // send it on from there.
    const ActionHandle saving =
        bottle.cycle({delay(0.2), fn([&bottle] { bottle.updateNodeData(); })});
    // From x 1274 to 274 is 1000 in 25 seconds, 40 a second on average.
    bottle.line({
        easing(Ease::SineInOut, moveTo(25, kBottleRest)),
        fn([&bottle, saving] {
            // One last save at the resting place, then the repeated saving ends; it would go on
            // otherwise.
            bottle.updateNodeData();
            saving.stop();
        }),
    });
}

}  // namespace daytrip::seaside
