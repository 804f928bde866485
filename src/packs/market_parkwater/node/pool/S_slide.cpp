/*
 * Carries dropped roles and items down one of two tracks into the pool. A drop is shrunk, matched
 * to a track by its angle from the slide's foot and placed at the track's start, out of reach of
 * touch. From there it either follows one curve to the water or, for some roles, a shorter curve
 * to a take-off point and then a leap. Both ways save the landing in the pool before any movement
 * starts, and both finish in land(), which starts the bob and gives touch back.
 */
#include "packs/market_parkwater/node/pool/S_slide.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Particles.h"
#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/pool/S_swimmingpool.h"

namespace daytrip::parkwater {

struct S_slide::Track {
    struct Curve {
        Point control1;
        Point control2;
    };

    Point start;
    // Depth among the slide's own pictures: 1600 puts a lower rider in front of the layer at 1500
    // and its water at 1501, and 1000 puts an upper rider behind both. The front layer at 2000
    // covers either.
    double z;
    Curve toWater;
    Curve toTakeOff;
    // End of the `toTakeOff` curve, before the rider's shift and half its width are applied.
    Point takeOff;
};

namespace {

constexpr SoundId kWaterfall{26135006};
constexpr SoundId kWhoosh{26135007};
constexpr SoundId kCheers[] = {{26106003}, {26106004}};

constexpr S_slide::Track kLower{.start = {690, 400},
                                .z = 1600,
                                .toWater = {{502.8, 180}, {298.8, 103.4}},
                                .toTakeOff = {{502.8, 300}, {501.8, 299}},
                                .takeOff = {244.8, 140.4}};
constexpr S_slide::Track kUpper{.start = {660, 500},
                                .z = 1000,
                                .toWater = {{442.8, 249}, {168.8, 193.4}},
                                .toTakeOff = {{442.8, 369}, {441.8, 368}},
                                .takeOff = {244.8, 200.4}};

constexpr Point kRoleEnd{-50, 20};
constexpr Point kItemEnd{-50, 40};
constexpr Point kLeapEnd{-300, 25};

constexpr double kRoleScale = 0.78;
constexpr double kItemScale = 0.9;
constexpr int kMostRoles = 2;
constexpr double kTakeOffSeconds = 0.6;
/// Time for the last drops of a stopped spray to fall.
constexpr double kSprayFade = 1.5;

void loopFrames(Sprite& sprite, std::string_view folder, int count) {
    sprite.cycle({image(fmt::format("parkwater/static/slide/{}/", folder), count, 0.1)});
}

}  // namespace

S_slide::S_slide(const Params& params) : PoolRide(params) {
    _categoryName = TAG;
    _imgName = picturePath("slide/1");
}

void S_slide::loadOther() {
    loopFrames(standPicture(*this, "slide/water1/1", {405.5, 110.1}).scale(1.25), "water1", 3);
    standPicture(*this, "slide/1_3", {cw() / 2, 0}, 1500);
    loopFrames(standPicture(*this, "slide/water1/1", {445.9, 38}, 1501).scale(1.3), "water1", 3);
    standPicture(*this, "slide/1_2", {cw() / 2, 0}, 2000);
    loopFrames(standPicture(*this, "slide/waves1/1", {-83.1, 0}, 2000).opacity(100).scale(1.25),
               "waves1", 5);
    loopFrames(standPicture(*this, "slide/waves2/1", {72, -25}, 2000).opacity(200).scale(1.25),
               "waves2", 5);
    waterfallSound();
}

void S_slide::waterfallSound() {
    Tool::setEffect(soundEffect::playEffectsfx(kWaterfall),
                    MivoTool::rootNode().convertToNodeSpace(worldpoint()), V::w_2() - cw() / 2,
                    1.5 * V::w());
    MivoTool::startSetSoundArea();
}

// Counts only roles that are still children of the slide, so one that has leapt off no longer
// takes up a place.
int S_slide::getRoleNum() const {
    return static_cast<int>(childrenOf<Role>().size());
}

// The steeper the drop is seen from the slide's foot, the higher the track.
const S_slide::Track* S_slide::trackFor(const Movable& node) const {
    const Point foot = dropPoint(node.getCascadeBoundingBox());
    if (foot.x <= 100 || foot.y <= 80 || getRoleNum() >= kMostRoles || node._clip) {
        return nullptr;
    }
    // The check above keeps foot.x over 100, so the division can't fail. A node whose bottom is
    // 300 above the slide's at x 400 gives about 37 degrees and the upper track; 150 above gives
    // about 21 and the lower one. At 10 degrees or less the drop is refused.
    const double angle = degrees(std::atan((node.getBottomY() - getBottomY()) / foot.x));
    return angle > 30 ? &kUpper : angle > 10 && angle < 30 ? &kLower : nullptr;
}

bool S_slide::staticJudgeNode(Movable& node) {
    const double shrunk = (node.isRole() ? kRoleScale : kItemScale) * node._size;
    // Shrunk before the track is chosen, because trackFor() and the width below measure the node
    // at its riding size. A refusal has to put the old scale back.
    node.scale(shrunk);
    const Track* track = trackFor(node);
    if (!track) {
        node.scale(node._size);
        return false;
    }
    const double width = node.getCascadeBoundingBox().width;
    const Point offset = Tool::getChangeAnchorOffset(node);
    Point shift = offset;
    Role* role = node.asRole();
    if (role) {
        role->eatFeedback();
        // Only the curves and the end use this seat correction; the start below takes the plain
        // offset.
        shift.y += 20 - role->sitAction();
    }
    // The place on the slide is not saved, as the one to be kept is the landing that bookLanding()
    // stores.
    node.placeNode(*this, {.pos = track->start + offset,
                           .z = track->z,
                           .high = 0,
                           .size = shrunk,
                           .noIgnore = true,
                           .noSave = true});
    role ? roleLieRight(*role) : slideDownRotate(node);
    setIgnoreDetct(node, true);
    soundEffect::playEffectsfx(kWhoosh);
    soundEffect::playEffectsfx(T::random(kCheers));
    // Drawn afresh for each role, so leaps and plain slides need not alternate. Items always take
    // the plain slide.
    if (role && RD::number(1, 2) == 2) {
        slideAndJump(*role, *track, shift, width);
    } else {
        slideDown(node, *track, shift, width);
    }
    return true;
}

/// The way along the track, growing back to full size and throwing up spray.
Step S_slide::ride(Movable& rider, const A::Bezier& path) const {
    const Ref<Particles> spray = Tool::createParticle("shui_huati", rider).z(-1).p(rider.cw(), 0);
    // The rider is a child of the slide during the ride, so the slide's own size is divided out to
    // bring it back to its full size.
    return A::line({
        together({easing(Ease::SineIn, A::actionBezierTo(path)),
                  scaleTo(path.time, rider._size / _size)}),
        fn([spray] {
            // The spray first stops giving off drops and is removed later, so those in the air can
            // finish falling.
            spray->stopSystem().line({delay(kSprayFade), removeSelf()});
        }),
    });
}

void S_slide::slideDown(Movable& rider, const Track& track, Point shift, double width) {
    const Point end =
        adjustSlidePos(rider, (rider.isRole() ? kRoleEnd : kItemEnd) + shift - Point{width / 2, 0});
    const Landing landing = bookLanding(rider, end);
    const auto [first, second] = track.toWater;
    // The path takes 1 second, and the turns in slideDownRotate() are timed to fit it.
    rider.line({
        ride(rider, {1, rider.point(), end, first + shift, second + shift}),
        fn([this, &rider, landing] { land(rider, landing); }),
    });
}

void S_slide::slideAndJump(Role& role, const Track& track, Point shift, double width) {
    const bool tall = role.ch() * role._size > 200;
    // The landing is booked here, before the role even reaches the take-off point; leap() only
    // carries it out.
    const Landing landing =
        bookLanding(role, adjustSlidePos(role, kLeapEnd) - Point{0, tall ? 20 : 0});
    const Point takeOff = track.takeOff + shift - Point{width / 2, 0};
    const auto [first, second] = track.toTakeOff;
    role.line({
        together(
            {ride(role, {kTakeOffSeconds, role.point(), takeOff, first + shift, second + shift}),
             rotateTo(kTakeOffSeconds, 60)}),
        fn([this, &role, landing] { leap(role, landing); }),
    });
}

void S_slide::leap(Role& role, const Landing& landing) {
    roleJump(role);
    // The landing point is in the pool's space, so the role must become the pool's child before it
    // jumps there. Depth 1999 keeps it just behind the front veil at 2000.
    role.changeParent(pool(), 1999)
        .line({
            together({A::line({rotateTo(0.2, 80), rotateTo(0.3, 0)}),
                      easing(Ease::SineOut, jumpTo(0.5, landing.pos, 200))}),
            fn([slide = ref(this), &role, landing] { slide->land(role, landing); }),
        });
}

S_slide::Landing S_slide::bookLanding(Movable& rider, Point point) const {
    const Landing landing{toPool(point), judegezNum(rider, toPool(point))};
    processingData(rider, landing);
    return landing;
}

std::optional<double> S_slide::judegezNum(const Movable& rider, Point inPool) {
    if (rider.isRole() || S_swimmingpool::isSurfaceCategory(rider)) {
        // Swimmers nearer the back get a lower depth: y 60 gives 1940. The floor of 999 is the
        // depth of the water surface, from which floatAction() lifts roles by one. Things that
        // sink get no depth of their own.
        return std::max(2000 - inPool.y, 999.0);
    }
    return {};
}

void S_slide::land(Movable& rider, const Landing& landing) {
    // A role that slid all the way is still tilted as roleLieRight() left it, so its pose and
    // angle are reset before it enters the water.
    if (Role* role = rider.asRole()) {
        role->recovery();
        role->rotate(0);
    }
    splashDown(rider, landing, 0);
    S_swimmingpool::floatAction(rider);
    setIgnoreDetct(rider, true);
    // Touch comes back half a second after the splash. The wait is planned on the rider itself.
    rider.plan([&rider] { setIgnoreDetct(rider, false); }, 0.5);
}

void S_slide::slideDownRotate(Movable& item) {
    if (item.isCategory("d_ball")) {
        item.line({easing(Ease::SineOut, rotateBy(1, 360))});
        return;
    }
    // For most items the steps add up to the ride's one second: 0.2 + 0.55 + 0.25. A kayak tips
    // almost at once and much further.
    const Step tip = item.isCategory("d_kayak") ? rotateTo(0.01, -30) : rotateTo(0.2, -6);
    item.line({tip, delay(0.55), rotateTo(0.25, 0)});
}

void S_slide::roleLieRight(Role& role) {
    role.roleNodeFall();
    role.rotate(40);
    for (const int number : {Role::LeftArm, Role::RightArm}) {
        RolePart& arm = role.part(number);
        // The arm's running actions are stopped first, or they could turn it away from this angle
        // again.
        arm.stopAllActions().rotate(arm._dir * 60);
    }
}

void S_slide::roleJump(Role& role) {
    role._breathAct.stop();
    role.play_happy();
    swingLimbs(role);
}

}  // namespace daytrip::parkwater
