#include "host/world/WorldRules.h"

#include <algorithm>
#include <numbers>
#include <optional>

#include "engine/scene/Stage.h"
#include "host/role/Role.h"
#include "host/util/Globals.h"
#include "host/util/Sound.h"
#include "host/util/Tool.h"
#include "host/world/Hiding.h"
#include "host/world/MivoTool.h"

namespace daytrip {
namespace {
constexpr double kScrollStep = 15;
constexpr double kFallSpeed = 600;
constexpr double kRiseSeconds = 0.1;
/// Longer than a holder takes to hold out what it has been given, and a role to react to it.
constexpr double kPoseSeconds = 1.5;
/// How often a landing looks whether a ride still holds the view still.
constexpr double kViewHeldSeconds = 0.5;
/// A longer fall whistles.
constexpr double kQuietFallSeconds = 0.25;
constexpr double kClearance = 12;
/// What an item rocks in place, as a pool does, stays this close to where it was set.
constexpr double kRocking = 6;
/// Feet closer in depth than this stand level with each other.
constexpr double kLevel = 0.5;

/// Where a thing that stays hidden looks for a spot of its floor where it shows: on rings a
/// clearance, or a quarter of its own size, apart, the nearest first, past the first few ever
/// further apart, out to a screen's width; and on each ring in these directions, the front first
/// and the back last.
constexpr int kEvenRings = 8;
constexpr double kRingsAcross = 4;
constexpr double kSlant = std::numbers::sqrt2 / 2;
constexpr Point kAround[] = {{0, -1}, {-kSlant, -kSlant}, {kSlant, -kSlant}, {-1, 0},
                             {1, 0},  {-kSlant, kSlant},  {kSlant, kSlant},  {0, 1}};

/// While it lasts, the covers measured are counted against `WorldRules::kMostMeasures`.
class Judging {
public:
    Judging() {
        forgetMeasured();
        MivoTool::rules().measuresLeft = WorldRules::kMostMeasures;
    }
    ~Judging() {
        WorldRules& rules = MivoTool::rules();
        rules.mostMeasured =
            std::max(rules.mostMeasured, WorldRules::kMostMeasures - *rules.measuresLeft);
        rules.measuresLeft.reset();
        forgetMeasured();
    }
    Judging(const Judging&) = delete;
    Judging& operator=(const Judging&) = delete;

    /// How many pictures and nodes it has looked at so far.
    static long spent() { return WorldRules::kMostMeasures - *MivoTool::rules().measuresLeft; }
};

/// The depth that a fall gives a node whose anchor lands at this height of its floor: the lower its
/// foot, the further in front.
double depthOfFoot(const Movable& node, double landingY) {
    return -10 * (landingY + node.getBottomY() - node.worldy());
}

/// What `measure` answers of the node put at this spot of its floor, at the depth that a fall gives
/// it there.
template <class Measure>
auto measuredAt(Movable& node, Point spot, Measure measure) {
    const Point landed = node.point();
    const double depth = node.z();
    node.p(spot);
    node.z(depthOfFoot(node, spot.y));
    const auto answer = measure(node);
    node.p(landed).z(depth);
    return answer;
}

/// How much of the node does not show where it stands; all of it where it mostly hides another
/// thing in turn, or lies in a heap.
double hiddenOrHiding(Movable& node) {
    if (liesInHeap(node)) {
        return 1;
    }
    const double hidden = shareHidden(node, kMostlyHidden);
    return hidden < kMostlyHidden && hidesAnother(node) ? 1 : hidden;
}

/// A thing hidden behind what it can neither come out in front of nor be drawn in front of, such
/// as a railing at the front edge of a deck, a quay's fence before its edge or grass over a floor's
/// front edge, moves to the nearest spot of its own floor where it shows clearly and a finger gets
/// it, or, as among many things, to the nearest where it is no longer mostly hidden; further away
/// only where there is neither nearby. Where there is none within a screen's width, as under what
/// covers all the floor, it stays, unless no view shows it; what has just landed is then, once its
/// landing has measured all that it may, drawn in front of the things around it where it fell.
void moveIntoSight(Movable& node, bool justLanded) {
    const Point fell = node.point();
    const Node* floor = node.getParent();
    const Rect box = floor->toWorld().inverse().bounds(node.getBoundingBoxWorld());
    const double apart = std::max(kClearance, std::max(box.width, box.height) / kRingsAcross);
    std::optional<Point> shown;
    double reach = 0;
    for (int ring = 1; reach < V::w() && !measuresSpent(); ++ring) {
        reach += ring <= kEvenRings ? apart : reach / kRingsAcross;
        for (const Point direction : kAround) {
            node.p(fell + direction * reach);
            const Point spot = MivoTool::getFloorPoint(node);
            const bool onItsFloor = &MivoTool::mainLayer().getFloorNode(&node) == floor &&
                                    (spot - node.point()).length() <= 1;
            node.p(fell);
            const double hidden =
                onItsFloor && !measuresSpent() ? measuredAt(node, spot, hiddenOrHiding) : 1;
            if (hidden <= kClearlyShown) {
                node.placeFloor(spot);
                return;
            }
            if (!shown && hidden < kMostlyHidden) {
                shown = spot;
            }
        }
        // What shows nearby is rather had there than clearly far away.
        if (shown && ring >= kEvenRings) {
            break;
        }
    }
    if (shown) {
        node.placeFloor(*shown);
        return;
    }
    // On the world's own floor, past where the world scrolls to, it comes back sideways to where a
    // view shows it, onto whatever floor is there; what a floor that an item carries holds comes
    // back with that item.
    if (const std::optional<double> shift = node.owner() ? std::nullopt : shiftIntoView(node)) {
        const double clearance = *shift < 0 ? -kClearance : kClearance;
        node.p(floor->convertToNodeSpace(node.worldpoint() + Point{*shift + clearance, 0}));
        node.placeFloor();
        return;
    }
    if (justLanded && measuresSpent()) {
        drawInFrontOfThoseAround(node);
    }
}

/// What has landed out of the finger's reach, or mostly covered, hops out to the front of the item
/// that hides it, unless it would hide that or another in turn, or else is drawn in front of it, or
/// else moves to where it shows. In a heap, what has just landed is drawn in front of the things
/// around it where it fell, and what lay there stays as it lies.
void comeOutOfHiding(Movable& node, bool justLanded) {
    if (measuresSpent() || !isHiddenLanded(node)) {
        return;
    }
    if (liesInHeap(node)) {
        if (justLanded) {
            drawInFrontOfThoseAround(node);
        }
        return;
    }
    if (Item* blocker = itemHidingLanded(node)) {
        const Point landed = node.point();
        const double blockerFoot = blocker->getBottomY() + stillToFall(*blocker).y;
        node.py(landed.y - (node.getBottomY() - blockerFoot + kClearance));
        const Point inFront = MivoTool::getFloorPoint(node);
        const bool sameFloor = &MivoTool::mainLayer().getFloorNode(&node) == node.getParent();
        node.p(landed);
        // At the floor's front edge the spot may come no further than the foot of a blocker on the
        // same floor, level with it, where the order in which they came to the floor would decide.
        const bool besideIt = blocker->getParent() == node.getParent();
        const auto standsInFront = [blockerFoot, besideIt](Movable& moved) {
            const bool level = besideIt && std::abs(moved.getBottomY() - blockerFoot) <= kLevel;
            return !level && !hidesAnother(moved);
        };
        if (sameFloor && inFront.y < landed.y - 1 && measuredAt(node, inFront, standsInFront)) {
            node.placeFloor(inFront);
            return;
        }
        // Drawn in front of a thing of its own size, it would hide that in turn.
        const double depth = node.z();
        drawInFrontIfHidden(node, itemHidingLanded);
        if (hidesAnother(node)) {
            node.z(depth);
            node.updateNodeData();
        }
    }
    if (isHiddenLanded(node)) {
        moveIntoSight(node, justLanded);
    }
}

/// Whether a role or thing lies on its floor by itself, held by no item.
bool liesOnItsFloor(Movable& node) {
    return node.getParent() == &MivoTool::mainLayer().getFloorNode(&node);
}

/// Judges the node with `judge` once `seconds` have passed, and, if a ride holds the view still, as
/// the liner's observation deck does up in the sky, which leaves all else out of every view till
/// it gives the view back, once the node is wholly in view or the view is free; as long as it
/// stays where it is, as a pool rocks what it holds in place and a slope carries it away.
void judgeAtRest(Movable& node, double seconds, void (*judge)(Movable&)) {
    const WorldRoot& root = MivoTool::rootNode();
    const Rect box = node.getBoundingBoxWorld();
    const bool inView = box.x >= 0 && box.y >= 0 && box.right() <= V::w() && box.top() <= V::h();
    const bool heldAway = root.isHeldStill() && !inView;
    if (seconds <= 0 && !heldAway) {
        judge(node);
        return;
    }
    node.plan(
        [&node, judge, holder = Ref<Node>(node.getParent()), rests = node.point()] {
            if (!node.isFalling() && !node.isDragged() && node.getParent() == holder.get() &&
                (node.point() - rests).length() <= kRocking) {
                judgeAtRest(node, 0, judge);
            }
        },
        seconds > 0 ? seconds : kViewHeldSeconds);
}

/// What the node, at rest, leaves mostly covered on the floor beside it comes out, each judged on
/// its own as after a landing of its own, so that where one landing leaves many hidden, the first
/// few brought out leave the others their looks. What an item holds stays where the item set it: a
/// landing that would hide it, where `mayMove`, moves to where it hides nothing.
void uncoverBeside(Movable& node, bool mayMove) {
    std::vector<Ref<Movable>> hidden;
    {
        const Judging judging;
        hidden = hiddenBeside(node);
        if (mayMove && std::ranges::any_of(hidden, [](const Ref<Movable>& thing) {
                return thing && !liesOnItsFloor(*thing);
            })) {
            moveIntoSight(node, true);
            hidden = hiddenBeside(node);
        }
    }
    long spent = 0;
    for (const Ref<Movable>& each : hidden) {
        if (spent >= WorldRules::kMostMeasuresBeside) {
            break;
        }
        if (each && liesOnItsFloor(*each)) {
            const Judging judging;
            comeOutOfHiding(*each, false);
            spent += Judging::spent();
        }
    }
}

/// What has landed out of sight comes out, and so does what it hides at rest beside it.
void uncoverLanding(Movable& node) {
    {
        const Judging judging;
        comeOutOfHiding(node, true);
    }
    if (node.getParent()) {
        uncoverBeside(node, true);
    }
}

/// What has landed is judged once it has come to rest, unless it has been taken or moved since.
void comeOutOfHidingAtRest(Movable& node) {
    judgeAtRest(node, node.settlingSeconds(), uncoverLanding);
}

/// Whether a role or thing other than its own holders covers most of what an item holds.
bool coveredByAnother(Movable& node) {
    const Item* covering = itemCovering(node);
    return covering && covering->as<Movable>() && !node.isInside(*covering);
}

/// The nearest spot aside, in the space of what holds the node, where it shows clearly and hides
/// nothing, or else where it is no longer mostly hidden: sideways, a clearance or a quarter of its
/// width apart, as far as its holder takes drops; nothing where there is none.
std::optional<Point> spotAside(Movable& node, const Item& holder) {
    Node& parent = *node.getParent();
    const Affine fromWorld = parent.toWorld().inverse();
    const Rect box = fromWorld.bounds(node.getBoundingBoxWorld());
    const Rect room = fromWorld.bounds(holder.getInteractiveBox());
    const Point stands = node.point();
    const double apart = std::max(kClearance, box.width / kRingsAcross);
    std::optional<Point> shown;
    for (int ring = 1; ring * apart <= room.width && !measuresSpent(); ++ring) {
        for (const double side : {-1.0, 1.0}) {
            const double by = side * ring * apart;
            if (!room.contains({box.center().x + by, box.y})) {
                continue;
            }
            node.p(stands + Point{by, 0});
            const double hidden = hiddenOrHiding(node);
            node.p(stands);
            if (hidden <= kClearlyShown) {
                return stands + Point{by, 0};
            }
            if (!shown && hidden < kMostlyHidden) {
                shown = stands + Point{by, 0};
            }
        }
        // What shows nearby is rather had there than clearly far away.
        if (shown && ring >= kEvenRings) {
            break;
        }
    }
    return shown;
}

/// What an item holds that a role or thing mostly hides, or that mostly hides one, is drawn in
/// front of what hides it where it then hides nothing; else it is set down again on the nearest
/// spot aside where it shows, which its holder takes or lets fall, as a child would move it. What
/// lies in a heap, what is worn, and what the holder keeps from the finger, as a ride its riders,
/// stays as it is.
void comeOutHeld(Movable& node, bool mayMove) {
    // The holder is asked to take it again aside, and so may hear of it being lifted first.
    const Ref<Item> holder(node.owner());
    if (!holder || measuresSpent() || isWorn(node) || node._ignoreTouch || node._ignoreDetect ||
        liesInHeap(node)) {
        return;
    }
    const bool covered = coveredByAnother(node);
    if (!covered && !hidesAnother(node)) {
        return;
    }
    if (covered) {
        const double depth = node.z();
        drawInFrontIfHidden(node, itemCovering);
        if (!coveredByAnother(node) && !hidesAnother(node)) {
            return;
        }
        node.z(depth);
        node.updateNodeData();
    }
    const std::optional<Point> spot = mayMove ? spotAside(node, *holder) : std::nullopt;
    if (!spot) {
        return;
    }
    const Point by = node.getParent()->convertToWorldSpace(*spot) - node.worldpoint();
    WorldRules& rules = MivoTool::rules();
    rules.settingAside = true;
    node.releaseMoved(by, *holder);
    rules.settingAside = false;
}

/// What an item has set down is judged as a landing is, and what it leaves mostly covered beside
/// it on the floor comes out; set down again aside, it is judged there.
void judgeSetDown(Movable& node, bool mayMove) {
    const Ref<Node> holder(node.getParent());
    {
        const Judging judging;
        comeOutHeld(node, mayMove);
    }
    if (node.getParent() == holder.get() && !node.isFalling()) {
        uncoverBeside(node, false);
    }
}

void judgeSetDownAnywhere(Movable& node) {
    judgeSetDown(node, true);
}

void judgeSetDownThere(Movable& node) {
    judgeSetDown(node, false);
}
}  // namespace

void WorldRules::bringIntoSight(Movable& node) {
    // What lies in a heap stays as it lies, as it did once it had landed there; and finding so is
    // quicker than measuring how much of it the heap hides.
    const Judging judging;
    if (!liesInHeap(node)) {
        comeOutOfHiding(node, true);
    }
}

void WorldRules::uncoverBesideHolder(Movable& node) {
    if (!node.isFalling() && node.getParent()) {
        judgeAtRest(node, kPoseSeconds, settingAside ? judgeSetDownThere : judgeSetDownAnywhere);
    }
}

void WorldRules::sceneMove(Node& node, int status) {
    if (moveNode && moveAction && (moveNode != &node || moveStatus == status)) {
        return;
    }
    moveAction.stop();
    moveNode = node;
    moveStatus = status;
    moveAction = MivoTool::rootNode().cycle({
        delay(kStepSeconds),
        fn([this, driver = ref(node), speed = -kScrollStep * status]() mutable {
            if (driver) {
                scrollStep(*driver, speed);
            } else {
                moveAction.stop();
                moveStatus = 0;
            }
        }),
    });
    MivoTool::startSetSoundArea();
}

void WorldRules::scrollStep(Node& node, double& speed) {
    speed = scrollSpeed(node, speed);
    WorldRoot& root = MivoTool::rootNode();
    const double x = root.px() + speed;
    if (x > root.minX && x < root.maxX) {
        root.px(x);
        root.holdFixedNode();
        if (auto* carried = node.as<Movable>(); carried && carried->isDragged()) {
            carried->updateNodeData();
        }
    } else {
        stopSceneMove(node);
    }
}

void WorldRules::stopSceneMove(const Node& node) {
    if (moveNode == &node) {
        moveAction.stop();
        moveNode = nullptr;
        moveStatus = 0;
    }
}

std::optional<double> WorldRules::placeNodeToFloor(Movable* node, const Falling& falling,
                                                   bool force) {
    if (!node || !node->isAlive() || !node->getParent()) {
        return {};
    }
    const Point pos = falling.pos;
    Node& floor = MivoTool::mainLayer().getFloorNode(node);
    node->settle();
    if (node->owner() != itemAround(&floor)) {
        node->leaveOwner();
    }
    node->changeParent(floor).scale(node->_size);
    node->z(depthOfFoot(*node, pos.y));
    node->setOwner(itemAround(&floor));
    node->_position = pos;

    const double height = node->py() - pos.y;
    const double seconds = height < 0 ? kRiseSeconds : height / kFallSpeed * falling.timeFactor;
    if (seconds > kQuietFallSeconds && !falling.noSnd) {
        soundEffect::playEffectsfx(sfx::kFalling);
    }
    if (!falling.noIgnore) {
        node->_ignoreTouch = true;
    }
    if (!force) {
        std::erase_if(letFall,
                      [](const Ref<Movable>& fell) { return !fell || !fell->isFalling(); });
        letFall.emplace_back(node);
        node->_fall = node->line({
            moveTo(seconds, pos),
            // An error in the landing must not end the line, whose last step unlocks the node.
            fn([node, pos, height] {
                Stage::current().guarded([&] { MivoTool::rules().land(*node, pos, height); });
            }),
            jumpTo(falling.jumpTime, pos, falling.jumpHigh, 1),
            fn([node, pos, unlock = !falling.noIgnore] {
                node->_ignoreTouch = node->_ignoreTouch && !unlock;
                if (Role* role = node->asRole()) {
                    role->detectMivoMirror(pos);
                }
                comeOutOfHidingAtRest(*node);
            }),
        });
    }
    if (!falling.noSave) {
        node->saveParam("placedScale", {});
        MivoTool::saveData(*node, pos);
    }
    node->onPlaced();
    return seconds;
}

void WorldRules::land(Movable& node, Point pos, double height) {
    playLanding(node, pos, height);
    soundEffect::playEffectsfx(sfx::kLanding);
    Tool::loadCommonFloorPar(node);
    node.updateNodeData();
    node.onLanded(pos);
}

void WorldRules::playLanding(Movable& node, Point, double height) {
    node.playClickSound(3, height);
}

}  // namespace daytrip
