/*
 * Decides what a role is doing and drives its puppet accordingly. Two things run side by side: a
 * lasting activity, set by `begin` and `end`, and a short reaction, set by `react`, which hides
 * the activity until its time is up. Posture is kept apart in `_status`. On each update `animate`
 * saves a changed posture, advances the clocks, and hands the pose from `bodyPose` and the face of
 * `motion` to the puppet. `recovery` clears all of this and is what lifting a role calls.
 */
#include "host/role/Role.h"

#include <algorithm>

#include "host/role/Cast.h"
#include "host/role/Puppet.h"
#include "host/shell/Host.h"
#include "host/util/Sound.h"
#include "host/world/MivoTool.h"

namespace daytrip {

namespace {

constexpr double kReactionSeconds = 1.2;
constexpr double kShiverSeconds = 2;
constexpr double kFastDance = 1.8;
constexpr double kSeatedLegs = 42;
constexpr double kLyingArms = 10;
constexpr double kHoldingArm = 58;
constexpr double kArmsOverRing = 92;
constexpr double kMirrorReach = 60;
/// The puppet eases into a new pose within this.
constexpr double kPoseSeconds = 0.25;

/// A head start of a few seconds, so that neighbours neither blink nor nod together.
double headStart(std::string_view name) {
    // "ab" sums to 195, and 195 % 29 is 21, giving 2.6. For plain ASCII names the result lies
    // between 0.5 and 3.3, so no figure starts in the middle of a blink.
    int sum = 0;
    for (const char letter : name) {
        sum += letter;
    }
    return 0.5 + sum % 29 / 10.0;
}

Motion paradeDance(int id) {
    switch (id) {
        case 2:
            return Motion::Clap;
        case 4:
            return Motion::StarJump;
        case 5:
            return Motion::Sway;
        default:
            return Motion::Wave;
    }
}

}  // namespace

// `_age` reads `_character`, so that member must stay declared before it.
Role::Role(const Params& params)
    : Movable(ItemKind::RoleNode, params),
      _character(Host::current().cast().character(params["cast"].text())),
      _age(headStart(_character.name)) {
    _categoryName = _character.category;
    _soundIndex = _character.voice;
    _isSpecialRole = _character.animal;
    // Both get the same value, so the first `animate` doesn't save a posture that was only just
    // loaded.
    _status = _savedStatus = params["status"].integerIn(Standing, RightLegRaised, Standing);
}

// Defined here because the header only declares `Puppet`, and the `unique_ptr` needs the full type
// to delete it.
Role::~Role() = default;

void Role::loadOther() {
    contentSize(_character.build.size);
    // The puppet fills the lists of parts and sockets, so it must exist before breathing starts
    // and before the first `animate`.
    _puppet = std::make_unique<Puppet>(*this, _character);
    _breathAct = _puppet->breathe();
    animate(0);
    onUpdate([this](double seconds) { animate(seconds); });
}

bool Role::isSolidAt(Point world) const {
    return isTouchInside(world);
}

int Role::getRoleSex() const {
    return _character.sex;
}

Node* Role::getMouth() const {
    return &_puppet->mouth();
}

// What is seen

Motion Role::motion() const {
    // The order is the priority: a reaction shows even while dragged, and dangling hides both a
    // raised leg and the activity.
    if (_reactionLeft > 0) {
        return _reaction.motion;
    }
    if (isDragged()) {
        return Motion::Dangle;
    }
    if (_status == LeftLegRaised || _status == RightLegRaised) {
        // The motions are named after the leg stood on, the postures after the one in the air,
        // hence the swap.
        return _status == LeftLegRaised ? Motion::BalanceOnRight : Motion::BalanceOnLeft;
    }
    return _activity.motion;
}

Pose Role::bodyPose() const {
    const Motion now = motion();
    // Only an activity that is really showing runs on its own clock. Idling, dangling and
    // balancing use `_age`, so neighbours stay out of step.
    const bool paced = _reactionLeft <= 0 && now == _activity.motion && now != Motion::Idle;
    Pose pose = poseOf(now, _reactionLeft > 0 ? _reaction.seconds
                            : paced           ? _activity.seconds
                                              : _age);
    if (_status == Sitting) {
        pose.lift = 0;
        // Added rather than set, so that legs moved by the motion keep moving while seated.
        pose.leftLeg += kSeatedLegs;
        pose.rightLeg += kSeatedLegs;
    } else if (_status == Lying) {
        pose.lift = 0;
        pose.leftArm = pose.rightArm = kLyingArms;
    }
    if (_wearsRing) {
        // Arms that the motion already holds higher stay there.
        pose.leftArm = std::max(pose.leftArm, kArmsOverRing);
        pose.rightArm = std::max(pose.rightArm, kArmsOverRing);
    }
    // A full hand is held out and kept steady.
    if (socket(LeftHand)._placeNode) {
        // Comes after the ring and overrides it: with a ring on and only the left hand full, the
        // arms are at 58 and 92.
        pose.leftArm = kHoldingArm;
    }
    if (socket(RightHand)._placeNode) {
        pose.rightArm = kHoldingArm;
    }
    return pose;
}

/// With 0 seconds it takes the pose at once.
void Role::animate(double seconds) {
    // Seats write `_status` directly.
    if (_status != _savedStatus) {
        _savedStatus = _status;
        saveParam("status", _status);
    }
    _age += seconds;
    // Pace scales the time added, not the total, so a change of rhythm never makes the dance jump.
    // At 1.8, two seconds count as 3.6.
    _activity.seconds += seconds * _activity.pace;
    _reaction.seconds += seconds;
    _reactionLeft = std::max(0.0, _reactionLeft - seconds);

    _puppet->move(bodyPose(), _status == Sitting, seconds == 0);
    _puppet->show(faceOf(motion()), _age);
    // Has to follow `move`, because it positions things by the puppet's new pose.
    carryBodyWear();
}

// Postures

void Role::setPosture(Status posture) {
    _status = posture;
    animate(0);
}

double Role::sitAction() {
    setPosture(Sitting);
    return kSeatHeight;
}

void Role::lieAction() {
    _reactionLeft = 0;
    setPosture(Lying);
}

void Role::legRaiseAction(int leg, bool init) {
    // A reaction left running would hide the balancing, as `motion` prefers it.
    _reactionLeft = 0;
    setPosture(leg == LeftLeg ? LeftLegRaised : RightLegRaised);
    if (!init) {
        soundEffect::playEffectsfx(sfx::kBoing);
    }
}

void Role::standUp() {
    for (RolePart* leg : {&getLeftLeg(), &getRightLeg()}) {
        // Clears turns given to the leg joints from outside; the pose itself turns the skins.
        leg->stopAllActions().rotate(0);
    }
    // A role already standing isn't snapped into its pose, but goes on easing towards it.
    if (!isStanding()) {
        setPosture(Standing);
    }
}

void Role::recovery() {
    _activity = {};
    _reactionLeft = 0;
    _emojiLocked = false;
    _play_FlowerCar_Dance4Snd = sound::stopSound(_play_FlowerCar_Dance4Snd);
    // Turns are undone before `standUp`, which may take the new pose at once.
    _puppet->straighten();
    if (!_breathAct) {
        _breathAct = _puppet->breathe();
    }
    standUp();
}

// What goes on until it is stopped

void Role::begin(Motion activity, double pace) {
    // Asking again for the same activity keeps its clock and any reaction, and changes only the
    // pace.
    if (_activity.motion != activity) {
        _activity = {activity};
        _reactionLeft = 0;
    }
    _activity.pace = pace;
}

void Role::end(Motion activity) {
    // A late stop for one activity must not end another that has replaced it.
    if (_activity.motion == activity) {
        _activity = {};
    }
}

void Role::walkAction() {
    begin(Motion::Walk);
}

void Role::stopwalkAction() {
    end(Motion::Walk);
}

void Role::play_sleep() {
    // Checked before `begin` sets the motion, so the snore sounds once per sleep, and not before
    // the main layer has started.
    if (_activity.motion != Motion::Sleep && MivoTool::mainLayer()._hasStarted) {
        soundEffect::playEffectsfx(sfx::kSnore);
    }
    begin(Motion::Sleep);
}

void Role::play_dance(bool fast) {
    begin(Motion::Disco, fast ? kFastDance : 1);
}

void Role::stopDanceAction() {
    end(Motion::Disco);
}

void Role::play_FlowerCar_Dance(int id) {
    // Ending the old dance first makes even the same one start from 0, and silences its giggle.
    stopFlowerCar_Dance();
    begin(paradeDance(id));
    if (_activity.motion == Motion::StarJump) {
        _play_FlowerCar_Dance4Snd = soundEffect::playEffectsfx(sfx::kGiggle);
    }
}

void Role::stopFlowerCar_Dance() {
    _play_FlowerCar_Dance4Snd = sound::stopSound(_play_FlowerCar_Dance4Snd);
    for (const Motion dance : {Motion::Wave, Motion::Clap, Motion::StarJump, Motion::Sway}) {
        end(dance);
    }
}

void Role::parkHappyAction() {
    begin(Motion::Cheer);
}

void Role::stopParkHappyAction() {
    end(Motion::Cheer);
}

void Role::surfAction() {
    begin(Motion::Surf);
}

void Role::stopSurfAction() {
    end(Motion::Surf);
}

double Role::settlingSeconds() const {
    // With 0.8 seconds of reaction left the answer is 1.05.
    return _reactionLeft > 0 ? _reactionLeft + kPoseSeconds : 0;
}

// Short reactions

void Role::react(Motion reaction, double seconds) {
    // Starts from 0 and replaces a running reaction. The lock isn't checked here but by callers
    // that react unasked, such as `onTapped`.
    _reaction = {reaction};
    _reactionLeft = seconds;
}

void Role::play_happy() {
    react(Motion::Happy, kReactionSeconds);
    soundEffect::playEffectsfx(sfx::kGiggle);
}

void Role::play_amazed() {
    react(Motion::Amazed, kReactionSeconds);
    soundEffect::playEffectsfx(sfx::kWow);
}

void Role::play_cold() {
    const bool carried = owner() && owner()->isRole();
    if (!_emojiLocked && !carried) {
        react(Motion::Shiver, kShiverSeconds);
        soundEffect::playEffectsfx(sfx::kShiver);
    }
}

void Role::happyEyeAction() {
    react(Motion::Smile, kReactionSeconds);
}

void Role::eatFeedback() {
    react(Motion::Yummy, kReactionSeconds);
    soundEffect::playEffectsfx(sfx::kMunch);
}

void Role::stopAndLockEmoji() {
    _reactionLeft = 0;
    _emojiLocked = true;
}

void Role::onTapped() {
    if (!_emojiLocked && motion() == Motion::Idle) {
        play_happy();
    }
}

void Role::detectMivoMirror(Point /*pos*/) {
    if (_emojiLocked || motion() != Motion::Idle) {
        return;
    }
    Rect reach = getBoundingBoxWorld();
    // Only the top edge moves up, to find a mirror hanging above the role's head.
    reach.height += kMirrorReach;
    const auto isMirror = [](const Item* item) { return item->isCategory("s_mirror"); };
    if (std::ranges::any_of(MivoTool::getNodesByRect(reach, {ItemKind::StaticNode}), isMirror)) {
        react(Motion::Wave, kReactionSeconds);
    }
}

}  // namespace daytrip
