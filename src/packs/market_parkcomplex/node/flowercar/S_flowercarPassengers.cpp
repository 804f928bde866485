// Who and what rides on the flower car.

#include "packs/market_parkcomplex/node/flowercar/S_flowercar.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {

constexpr Point kSeats[] = {{270, 140.4}, {518, 170}};
constexpr double kSeatReach = 30;
constexpr int kDances[] = {1, 2, 4, 5};
constexpr double kWidestLoad = 250;
/// Where the low platform ends.
constexpr double kStepX = 376;

}  // namespace

// Rebuilds the seats from where the held roles stand. A role at 290 is 20 from the first seat and
// takes it, while one at 310 is too far away and gets none. Babies are passed over, as they ride
// on the platform.
void S_flowercar::restoreDancers() {
    for (Node* child : children()) {
        if (auto* thing = child->as<Item>()) {
            thing->_ignoreUpdateTouchTab = true;
        }
    }
    for (Role* role : heldRoles()) {
        if (role->isBaby()) {
            continue;
        }
        closeRoleDetect(*role);
        for (std::size_t seat = 0; seat < _seats.size(); ++seat) {
            if (std::abs(role->px() - kSeats[seat].x) < kSeatReach) {
                _seats[seat] = role;
                role->p(kSeats[seat]);
                roleFeedbackAct(*role, 0.5);
                // Only the flag is set; initData() does the starting once everyone is in place.
                _isOpen = true;
            }
        }
    }
}

// Tries the outcomes in order: a seat, the platform, refusal, the floor. A dancer whose seat is
// taken falls through, and is refused when let go at 160 but put on the floor at 120.
bool S_flowercar::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point pos = dropPoint(box);
    Role* role = node.asRole();
    const bool dancer = role && !role->isBaby();
    if (dancer && role->isStanding() && pos.x > 0 && pos.x < cw() && pos.y > 50 &&
        seatDancer(*role, pos.x)) {
        return true;
    }
    if (!dancer && pos.y > 53 && box.width < kWidestLoad) {
        putOnPlatform(node, pos, box);
        return true;
    }
    if (pos.y > 150) {
        return false;
    }
    placeFloor(node);
    return true;
}

bool S_flowercar::seatDancer(Role& role, double x) {
    // Frees seats whose dancer has since gone to another parent; otherwise such a seat would stay
    // taken.
    updateSeatStatus();
    const std::size_t seat = x < cw() / 2 ? 0 : 1;
    if (_seats[seat]) {
        return false;
    }
    setSeatConfig(seat, &role);
    feedBackAct();
    // Runs before the role is moved, so what it carries is judged from where the role was let go.
    // The seat is already booked, but updateSeatStatus() must not run before takeAboard(), or it
    // could clear a role that is not yet the car's child.
    partNodeFall(role);
    closeRoleDetect(role);
    if (!_isOpen) {
        turnOn();
    }
    takeAboard(role, kSeats[seat]);
    roleFeedbackAct(role, 0.21);
    return true;
}

void S_flowercar::putOnPlatform(Movable& node, Point pos, const Rect& box) {
    const double half = box.width / 2;
    const bool umbrella = node.isCategory("d_umbrella");
    if (pos.x < kStepX) {
        const double room = umbrella ? box.height / 2 + 20 : 0;
        // Keeps the whole width on the platform: a thing 80 wide stays between 148 and 336. An
        // umbrella 60 high gives up 50 more on the right, so its limit is 286.
        Tool::limitNodePos(pos, 108 + half, kStepX - half - room, 145, 150);
    } else {
        const double room = umbrella ? box.height / 2 : 0;
        Tool::limitNodePos(pos, 425 + half, 613 - half - room, 170, 170);
    }
    takeAboard(node, pos);
}

void S_flowercar::takeAboard(Movable& node, Point pos) {
    node.standOn(*this, {.pos = pos});
    // Follows standOn() so that the newcomer is among the children being filed. The flag set next
    // holds until the node is picked up again.
    childInsertTouchTab(*this);
    node._ignoreUpdateTouchTab = true;
}

void S_flowercar::partNodeFall(Role& role) {
    for (const Ref<RolePart>& part : role._partNode) {
        for (Movable* thing : part->items()) {
            if (!thing->isAlive() ||
                (thing->_ignoreUpdatePlaceNode && part->_categoryName != "hand")) {
                continue;
            }
            MivoTool::pickNode(*thing);
            // The car gets the first chance to take the thing, and the floor is the fallback.
            if (!staticJudgeNode(*thing)) {
                thing->placeFloor();
            }
            role.showHair();
        }
    }
    role.roleNodeFall();
}

void S_flowercar::roleTouchBegan(Role& role) {
    role._ignoreUpdateTouchTab = false;
    // Lifting any role stops the car, even a baby or one of two dancers. The loop below frees a
    // seat only if this role held it.
    if (_isOpen) {
        turnOff();
    }
    openRoleDetect(role);
    role.stopFlowerCar_Dance();
    for (std::size_t seat = 0; seat < _seats.size(); ++seat) {
        if (_seats[seat] == &role) {
            setSeatConfig(seat, nullptr);
        }
    }
    role.standUp();
}

void S_flowercar::nodeTouchBegan(Movable& node) {
    node._ignoreUpdateTouchTab = false;
}

void S_flowercar::setSeatConfig(std::size_t index, Role* role) {
    _seats[index] = role;
    MivoTool::mainLayer().recordUiConfig();
}

void S_flowercar::updateSeatStatus() {
    for (Ref<Role>& dancer : _seats) {
        if (dancer && dancer->getParent() != this) {
            dancer = nullptr;
        }
    }
    MivoTool::mainLayer().recordUiConfig();
}

// The wait runs on the role, so lifting the role calls the dance off.
void S_flowercar::roleFeedbackAct(Role& role, double wait) {
    role.plan(
        [this, &role] {
            if (role.owner() == this) {
                // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): `this` is never null
                role.play_FlowerCar_Dance(getRandomDanceId());
            }
        },
        wait);
}

int S_flowercar::getRandomDanceId() {
    // The list holds places in kDances, counted from 1. Once all four are used, the last is kept
    // so that it cannot come twice running: 3, 1, 4, 2 becomes 2, and the next is 1, 3 or 4.
    if (_danceIdTb.size() == std::size(kDances)) {
        _danceIdTb = {_danceIdTb.back()};
    }
    _danceIdTb.push_back(RD::numberExcept(1, std::size(kDances), _danceIdTb));
    return kDances[_danceIdTb.back() - 1];
}

void S_flowercar::openDetect(Movable& node) {
    node._ignoreDetect = false;
}

void S_flowercar::closeRoleDetect(Role& role) {
    role._ignoreDetect = true;
    role.roleNodeFall();
}

void S_flowercar::openRoleDetect(Role& role) {
    openDetect(role);
    role.setIgnoreDetect(false);
}

}  // namespace daytrip::parkcomplex
