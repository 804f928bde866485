/*
 * Carries roles between the two floors and lets things rest on the steps. A drop goes through
 * staticJudgeNode, which may start climbStairs: the role hops away, the view scrolls, and the role
 * is sent to the same slot on the other floor. There, initData finds it among the held roles and
 * walks it in, provided the scene is marked as arriving; otherwise held roles are simply put on
 * the floor. _nowRole marks the leaving role throughout, so that the other paths pass it over.
 */
#include "packs/market_liner/node/world/S_stair.h"

#include "host/Kit.h"
#include "host/shell/Scene.h"
#include "host/ui/ButtonLayer.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {
namespace {
constexpr int kSlot = 687;
constexpr SoundId kStepsSound{26116029};
constexpr SoundId kStepsFromBelowSound{26116030};
constexpr double kFloorHeight = 744;
constexpr double kFarScale = 0.7;
/// The stairs of floor 2 begin below the screen; this is their lowest step in view.
constexpr double kLowestStandBy = 12;

// Where a climber starts and turns up, in the stairs of floor 1 and of floor 2.
constexpr Point kStart1{110, 10};
constexpr Point kStart2{150, 140};
// Lies at (340, 330). The hops of kArrive1 add up to (-235, -345), so a role coming down ends at
// (105, -15), close to where a climber starts.
constexpr Point kArrival1 = kStart1 + Point{230, 320};
constexpr Point kArrival2 = kStart2 + Point{-170, -200};

// A run of equal hops, each moving by `offset`.
struct Hops {
    int times;
    Point offset;
};
// Eight hops, as in kClimb2, so either climb lasts 1.6 seconds at 0.2 a hop. climbStairs times the
// departure by this.
constexpr Hops kClimb1[] = {{1, {20, 50}}, {1, {25, 43}}, {5, {25, 42}}, {1, {25, 30}}};
constexpr Hops kClimb2[] = {{4, {-35, -42}}, {4, {-30, -42}}};
constexpr Hops kArrive1[] = {{6, {-30, -42}}, {1, {-30, -43}}, {1, {-25, -50}}};
constexpr Hops kArrive2[] = {{4, {30, 42}}, {2, {35, 42}}};

/// A step of the floor-1 stairs, for what is dropped higher than `above`.
struct Tread {
    double above;
    double left;
    double right;
    double y;
};
// Ordered from the highest step to the lowest, because the search takes the first one whose
// `above` lies under the foot.
constexpr Tread kTreads[] = {{270, 197, 271, 271}, {231, 156, 271, 231}, {187, 122, 260, 187},
                             {147, 89, 244, 147},  {103, 69, 226, 103},  {61, 51, 210, 61},
                             {0, 40, 191, 11}};

void thingFall(Role& role) {
    role.roleNodeFall();
}

void adjustZorder(Node& node) {
    node.z(500 - node.py() - node.getBottomY() + node.worldy());
}

Step getJumpAct(Point offset, Role& role) {
    // The depth depends on the height just reached, so it is set anew after every hop.
    return A::line({jumpBy(0.2, offset, 8), fn([role = ref(role)] { adjustZorder(*role); })});
}

Step hopAlong(std::span<const Hops> path, Role& role) {
    Steps steps;
    for (const auto& [times, offset] : path) {
        steps.push_back(A::cycle({getJumpAct(offset, role)}, times));
    }
    return A::line(std::move(steps));
}

/// Hops along the path, growing back to full size, and then lands on `landing(where it stands)`.
void walkIn(Role& role, std::span<const Hops> path, double growSeconds,
            std::function<Point(Point)> landing) {
    // The role's place is taken from the world and turned into floor coordinates, since the hops
    // ran in the space of the stairs.
    const auto stepOff = [role = ref(role), landing] {
        role->stopwalkAction();
        const Node& floor = mainLayer().getFloorNode(role.get());
        role->placeFloor(landing(floor.convertToNodeSpace(role->worldpoint())));
    };
    role._ignoreTouch = true;
    role.walkAction();
    role.line({hopAlong(path, role), fn(stepOff)});
    // Growth is an action apart from the hops and may end before them: arriveFloor1 grows for 1
    // second but hops for 1.6.
    role.line({scaleTo(growSeconds, role._size)});
}
}  // namespace

S_stair::S_stair(const Params& params) : StaticNode(params) {
    _categoryName = "s_stair";
    _canPlaceRole = true;
    _tblIndex = kSlot;
    mainLayer()._roleStaticNode[kSlot] = this;
}

void S_stair::loadOther() {
    if (leadsUp()) {
        loadTag1();
    } else {
        loadTag2();
    }
}

void S_stair::loadTag1() {
    contentSize({320, 450});
    D::img("liner/1/static/stair/1.png").to(*this, 1).p(189.5, 212.1);
    D::img("liner/1/static/stair/mask.png").to(*this, 999).p(212, 253.7);
}

// These steps are part of the hull's picture.
void S_stair::loadTag2() {
    contentSize({250, 200});
}

void S_stair::initData() {
    // Without an arrival, no held role is in the middle of a climb, so each goes straight to the
    // floor.
    if (!mainLayer().getScene()._arriveFloor) {
        for (Role* role : heldRoles()) {
            forcePlaceFloor(*role);
        }
        return;
    }
    // Made small and untouchable at once, not when the walk begins 0.4 seconds later, so that
    // nobody is seen at full size or picked up in between.
    for (Role* role : heldRoles()) {
        role->_ignoreTouch = true;
        role->scale(kFarScale * role->_size);
    }
    plan([this] { arriveFloor(); }, 0.4);
}

void S_stair::onExitTransitionStart() {
    StaticNode::onExitTransitionStart();
    for (Role* role : heldRoles()) {
        // The leaving role is spared, because roleChangeFloor sends it on to the other floor.
        if (_nowRole != role) {
            forcePlaceFloor(*role);
        }
    }
}

// Tries three places in turn: the climb for a role that is no baby, a step for a dynamic item, and
// the floor for a foot between 0 and 30. False means that the stairs did not take the node.
bool S_stair::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    const Point foot = dropPoint(box);
    if (Role* role = node.asRole(); role && !role->isBaby() && isInClimberZone(foot)) {
        // One climber at a time. A second role dropped here is put on the floor, and the drop
        // still counts as handled.
        if (_nowRole || getHaveRole()) {
            role->placeFloor();
        } else {
            // Standing on the stairs comes first: the hops are relative and need this fixed start,
            // and roleChangeFloor sends only roles that the stairs hold.
            role->standOn(*this, {.pos = leadsUp() ? kStart1 : kStart2});
            thingFall(*role);
            climbStairs(*role);
        }
        return true;
    }
    if (node.isDynamic()) {
        const auto spot =
            leadsUp() ? dynamicNodeJudge1(foot, box.width) : dynamicNodeJudge2(foot, box.width);
        if (spot) {
            node.standOn(*this, {.pos = *spot});
            return true;
        }
    }
    if (foot.y > 0 && foot.y < 30) {
        placeFloor(node);
        return true;
    }
    return false;
}

bool S_stair::isInClimberZone(Point foot) const {
    return leadsUp() ? foot.y > -40 && foot.x > 20 && foot.x < 250 : foot.x > 0 && foot.x < cw();
}

std::optional<Point> S_stair::dynamicNodeJudge1(Point foot, double width) const {
    if (width >= 120 || foot.x <= 0) {
        return {};
    }
    // A foot at (200, 150) with a width of 40 passes over the steps above 270, 231 and 187 and
    // takes the one above 147. There x may run from 109 to 224 and y from 147 to 157, so the point
    // stays as it is.
    for (const auto& [above, left, right, y] : kTreads) {
        if (foot.y > above) {
            Tool::limitNodePos(foot, left + width / 2, right - width / 2, y, y + 10);
            return foot;
        }
    }
    return {};
}

std::optional<Point> S_stair::dynamicNodeJudge2(Point foot, double width) const {
    if (width >= 300 || foot.x <= 60 || foot.x >= cw() - 60) {
        return {};
    }
    // Half the width is kept clear at either end. With a width of 100, x starts at 140, so a foot
    // at 80 is moved there.
    Tool::limitNodePos(foot, 90 + width / 2, 367 - width / 2, 11, 115);
    return foot;
}

void S_stair::climbStairs(Role& role) {
    Main& layer = mainLayer();
    // Set before anything moves, since it bars a second climber and keeps the exit and arrival
    // code away from this role.
    _nowRole = role;
    layer._noTouch = true;
    if (ButtonLayer* buttons = layer.getScene().getButtonLayer()) {
        buttons->hide();
    }
    layer._bg->_fixedNode->quitAllIcons();

    role._ignoreTouch = true;
    role.walkAction();
    if (leadsUp()) {
        soundEffect::playEffectsfx(kStepsSound);
    }
    role.runAction(leadsUp() ? hopAlong(kClimb1, role) : hopAlong(kClimb2, role));
    role.line({scaleTo(1, kFarScale * role._size)});
    const auto leave = [this, index = leadsUp() ? 2 : 1] {
        _nowRole->hide();
        floorScrollview(index);
        roleChangeFloor(index);
    };
    // Comes 0.1 seconds before the hops end, so the role vanishes during its last hop.
    plan(leave, 1.5);
}

void S_stair::floorScrollview(int index) {
    Main& layer = mainLayer();
    const int floorsUp = index - layer._nowIndex;
    const int dir = floorsUp > 0 ? 1 : -1;
    layer._noTouch = true;
    layer.loadFalseFloor(true);
    // Going up, the background moves down by one floor height, in the scale of the screen.
    const Point rest = layer._bg->point() - Point{0, floorsUp * kFloorHeight * MARKET_BG_SCALE2};
    // The first move stops 20 short of `rest`; the others add up to -20, so the view settles
    // exactly there. The floor changes after 0.7 + 0.2 + 0.4 + 0.3 = 1.6 seconds for one floor.
    layer._bg->line({
        easing(Ease::In, moveTo(0.7 * std::abs(floorsUp), rest + Point{0, dir * 20}), 2),
        easing(Ease::Out, moveBy(0.2, {0, -dir * 20}), 2),
        easing(Ease::In, moveBy(0.4, {0, dir * 30}), 1),
        easing(Ease::Out, moveBy(0.3, {0, -dir * 30}), 1),
        fn([index] { mainLayer().enterNextFloor(index, true, true); }),
    });
}

void S_stair::roleChangeFloor(int index) {
    const auto send = [this, index] {
        for (Item* child : childrenOf<Item>()) {
            fmt::print(stderr, "roleChangeFloor {} {}\n",
                       child->isRole() ? "RoleNode" : "DynamicNode", child->_categoryName);
        }
        for (Role* role : heldRoles()) {
            MivoTool::sendRole(*role, {.location = {mainLayer()._sceneId, index},
                                       .slot = kSlot,
                                       .position = index == 2 ? kArrival2 : kArrival1});
        }
    };
    // Has to come before floorScrollview enters the next floor, which happens 0.6 seconds later;
    // otherwise the role would not yet be there to arrive.
    plan(send, 1);
}

void S_stair::arriveFloor() {
    for (Role* role : heldRoles()) {
        if (_nowRole == role) {
            continue;
        }
        if (leadsUp()) {
            arriveFloor1(*role);
        } else {
            arriveFloor2(*role);
        }
    }
}

void S_stair::arriveFloor1(Role& role) {
    soundEffect::playEffectsfx(kStepsSound);
    // The height comes from the stairs' own position, not from where the hops ended, so the role
    // lands 20 to 30 below it.
    walkIn(role, kArrive1, 1, [footY = _position.y](Point at) {
        return Point{at.x + N::random(-10, 10), footY - N::random(20, 30)};
    });
}

void S_stair::arriveFloor2(Role& role) {
    soundEffect::playEffectsfx(kStepsFromBelowSound);
    // Here the landing follows the last hop instead, 10 to 20 above the spot reached.
    walkIn(role, kArrive2, 0.6, [](Point at) {
        return at + Point{N::random(-10, 10), N::random(10, 20)};
    });
}

void S_stair::forcePlaceFloor(Role& role) {
    Node& root = MivoTool::rootNode();
    Point onDeck = _position + Point{N::random(-20, 20), -N::random(10, 30)};
    // A stair position of 15 with a random drop of 20 would give -5, below the screen; it becomes
    // 12.
    onDeck.y = std::max(onDeck.y, kLowestStandBy);
    // Ends any hop or growth still running, which would otherwise go on moving the role after it
    // is placed at full size.
    role.stopAllActions();
    role.placeNode(root, {.pos = root.convertToNodeSpace(getParent()->convertToWorldSpace(onDeck)),
                          .high = 0,
                          .size = role._size});
}

}  // namespace daytrip::liner
