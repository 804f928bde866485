/*
 * Two lanes down the slope that share one engine. A thing dropped on a lane is stood on it by
 * `staticJudgeNode`; `step` later finds it ready, `start` records a `Descent`, `advance` moves it
 * at each update, and `finish` ends the ride. `_descents` is the shared state: a node is riding
 * exactly while it has an entry there. The two subclasses supply the lane's shape and, through
 * `pushOff`, the starting speed.
 */
#include "packs/market_skiresort/node/slope/Track.h"

#include <numbers>

#include "host/Kit.h"

namespace daytrip::skiresort {
namespace {
constexpr Size kTrackSize{2440, 1500};
/// Left of this is the summit's floor.
constexpr double kFirstX = 7;
/// From here on the lanes are level.
constexpr double kLevelX = 1700;
// A ride ends at x between 1820 and 2100, beyond `kLevelX`, so a rider that has finished is not
// taken for a new one at the next step.
constexpr double kShortestRunOut = 120;
constexpr double kLongestRunOut = 400;

// The lanes as the ground's pictures show them.
constexpr Point kFloorEdge[] = {{7, 445}, {1200, 18}};
constexpr Point kSkiMiddle[] = {{0, 720},    {220, 615},  {455, 490}, {820, 350},
                                {1120, 215}, {1374, 120}, {1620, 95}};
// The far edge of the ski lane and the near edge of the drag lane are this one line, so the lanes
// meet without a gap.
constexpr Point kDivide[] = {{0, 860},    {420, 725},  {848, 520}, {1042, 400},
                             {1400, 230}, {1560, 195}, {1750, 190}};
constexpr Point kDragMiddle[] = {{0, 960},    {320, 865},  {659, 725}, {1020, 520},
                                 {1320, 360}, {1551, 275}, {1750, 260}};
constexpr Point kFarEdge[] = {{0, 1054},   {400, 935},  {720, 790},
                              {1020, 615}, {1490, 440}, {1940, 380}};
constexpr double kRamps[] = {400, 1320};

// Speeds, a second. Each is about the pace that the view takes for it.
constexpr double kSkiSpeed = 330;
constexpr double kSlideSpeed = 400;
constexpr double kJumpSpeed = 270;
constexpr double kIceSpeed = 900;
constexpr double kFallSpeed = 600;

constexpr double kJumpLength = 230;
constexpr double kJumpHeight = 80;
/// How far beside the lane's middle a rider may stay.
constexpr double kLeeway = 25;
/// A rider leans by this share of the slope, taken over this length.
constexpr double kLean = 0.7;
constexpr double kWheelbase = 160;
/// The z of a thing at height 0; riders pass before the ramps.
constexpr double kDepth = 2000;
constexpr double kRiderDepth = 2100;

// A role rides by itself; anything else stands for the roles that it carries.
std::vector<Role*> rolesOf(Movable& rider) {
    return rider.isRole() ? std::vector{rider.asRole()} : rider.heldRoles();
}
}  // namespace

Track::Track(const Params& params, std::string_view category, const Lane& lane)
    : StaticNode(params), _lane(lane) {
    _categoryName = category;
    _canPlaceRole = true;
    contentSize(kTrackSize);
}

void Track::initData() {
    onUpdate([this](double seconds) { step(seconds); });
}

bool Track::staticJudgeNode(Movable& node) {
    const Point foot = dropPoint(node.getBoundingBoxWorld());
    const double farEdge = heightAt(_lane.farEdge, foot.x);
    // Tested against the lane at the foot's own x, since the edges slope. A drop beyond the far
    // edge is taken only by a lane with `takesFromAbove`, and then lands on that edge.
    if (foot.x < kFirstX || foot.x > cw() || foot.y < heightAt(_lane.nearEdge, foot.x) ||
        (foot.y > farEdge && !_lane.takesFromAbove)) {
        return false;
    }
    const double y = std::min(foot.y, farEdge);
    node.standOn(*this, {.pos = {foot.x, y}, .z = kDepth - y});
    if (const double fall = foot.y - y; fall > 0) {
        // The thing is stood on its landing place first and then lifted back to where it was let
        // go, so that it is seen to fall.
        node.py(node.py() + fall);
        // A rider needs no move of its own here: `start` takes the extra height into `offset`, and
        // `advance` lets it sink while riding. Anything else drops by an action, 120 in 0.2
        // seconds.
        if (!isReadyToGo(node)) {
            node.line({moveTo(fall / kFallSpeed, node._position)});
        }
    }
    return true;
}

void Track::roleTouchBegan(Role& role) {
    // Does nothing for a role without a descent of its own, such as one carried by a sleigh.
    finish(role);
}

// The pointer leads into `_descents` and is good only until an entry is added or erased.
const Descent* Track::descentOf(const Node& node) const {
    const auto found = std::ranges::find_if(
        _descents, [&node](const Descent& descent) { return descent.rider == &node; });
    return found == _descents.end() ? nullptr : &*found;
}

bool Track::isReadyToGo(const Movable& node) const {
    const bool rides = node.isRole() || (node._canPlaceRole && node.carriesRole());
    return rides && node.px() < kLevelX && !descentOf(node);
}

void Track::start(Movable& rider) {
    Descent descent{.rider = rider,
                    .endX = kLevelX + RD::number(kShortestRunOut, kLongestRunOut),
                    .offset = rider.py() - heightAt(_lane.middle, rider.px())};
    pushOff(descent);
    _descents.push_back(descent);
    // From now on `advance` sets the position at each step, and a running action would fight it.
    rider.stopAllActions();
    for (Role* role : rolesOf(rider)) {
        role->isStanding() ? role->surfAction() : role->parkHappyAction();
    }
    // One that was left half-way on the last visit may be far out of sight.
    if (rider.getBoundingBoxWorld().intersects({0, 0, V::w(), V::h()})) {
        soundEffect::playEffectsfx(sfx::kWow);
        MivoTool::sceneMove(rider, 1);
    }
}

// Looking for new riders here also finds a sleigh that has been given one where it stood.
void Track::step(double seconds) {
    // Has to come first, because `advance` dereferences the rider without a check.
    std::erase_if(_descents, [](const Descent& descent) { return !descent.rider; });
    for (Descent& descent : _descents) {
        advance(descent, seconds);
    }
    for (Movable* node : heldItems()) {
        if (const Descent* descent = descentOf(*node); descent && node->px() >= descent->endX) {
            finish(*node);
        } else if (isReadyToGo(*node)) {
            start(*node);
        }
    }
}

void Track::advance(Descent& descent, double seconds) {
    Movable& rider = *descent.rider;
    descent.speed += acceleration(descent) * seconds;
    // In the air the pace is fixed, but `descent.speed` is kept and applies again after landing.
    // The flag is still that of the previous step.
    const double speed = descent._checkSpeedBump ? kJumpSpeed : descent.speed;
    const double x = rider.px() + brakedSpeed(speed, descent.endX - rider.px()) * seconds;
    // Only what exceeds the leeway is taken back: an offset of 100 shrinks to 25 in an eighth of a
    // second, while one of 20 stays.
    const double stray = descent.offset - std::clamp(descent.offset, -kLeeway, kLeeway);
    descent.offset -= std::clamp(stray, -kFallSpeed * seconds, kFallSpeed * seconds);

    const double jump = jumpHeightAt(x);
    // Read before either flag is overwritten. For a rider on skis exactly one of the two is set,
    // the first on the ground and the second in the air; for others both stay false.
    const bool skis = descent._skiingAction1 || descent._skiingAction2;
    // The flag is updated just below, so the sound comes once for each jump.
    if (jump > 0 && !descent._checkSpeedBump) {
        soundEffect::playEffectsfx(sfx::kBoing);
    }
    descent._checkSpeedBump = jump > 0;
    descent._skiingAction1 = skis && jump <= 0;
    descent._skiingAction2 = skis && jump > 0;

    const double y = heightAt(_lane.middle, x) + descent.offset;
    const double drop =
        heightAt(_lane.middle, x - kWheelbase / 2) - heightAt(_lane.middle, x + kWheelbase / 2);
    // The depth is taken from the height without the jump, so a leap does not push the rider
    // behind things further up the slope.
    rider.p(x, y + jump).z(kRiderDepth - y);
    // A drop of 160 over the wheelbase is 45 degrees, of which the rider leans 31.5.
    rider.rotate(kLean * std::atan2(drop, kWheelbase) * 180 / std::numbers::pi);
    rider.updateNodeData();
}

double Track::jumpHeightAt(double x) const {
    for (const double takeOff : _lane.ramps) {
        if (const double share = (x - takeOff) / kJumpLength; share > 0 && share < 1) {
            // A parabola that is 0 at both ends and 80 halfway, 115 past the ramp; a quarter of
            // the way along it gives 60. The two ramps' jumps, 400 to 630 and 1320 to 1550, do not
            // overlap, so the first match is the only one.
            return 4 * kJumpHeight * share * (1 - share);
        }
    }
    return 0;
}

void Track::finish(Movable& rider) {
    // Erasing doubles as the test for a ride, which lets callers pass a node that is not riding.
    if (std::erase_if(_descents,
                      [&rider](const Descent& descent) { return descent.rider == &rider; }) == 0) {
        return;
    }
    MivoTool::stopSceneMove(rider);
    rider.rotate(0).z(kDepth - rider.py());
    for (Role* role : rolesOf(rider)) {
        role->stopSurfAction();
        role->stopParkHappyAction();
        role->play_happy();
    }
}

S_track_ski::S_track_ski(const Params& params)
    : Track(params, TAG, {kFloorEdge, kSkiMiddle, kDivide, false, kRamps}) {}

void S_track_ski::pushOff(Descent& descent) const {
    const Movable& rider = *descent.rider;
    descent._skiingAction1 =
        rider.isCategory("d_snowboard") || rider.isCategory("d_skidouble_plate");
    descent.speed = descent._skiingAction1 ? kSkiSpeed : kSlideSpeed;
    descent._slideSpeed = descent._skiingAction1 ? 0 : kSlideSpeed;
}

S_track_drag::S_track_drag(const Params& params)
    : Track(params, TAG, {kDivide, kDragMiddle, kFarEdge, true, {}}) {}

void S_track_drag::pushOff(Descent& descent) const {
    descent.speed = kIceSpeed;
    descent._slideSpeed = kSlideSpeed;
}

// As much as the view gains, so that the rider keeps its place on the screen.
double S_track_drag::acceleration(const Descent& descent) const {
    // A `_slideSpeed` of 400 adds 0.04 a step at each step; dividing by the step's length twice
    // turns that into units a second squared.
    return descent._slideSpeed / 10000 / (kStepSeconds * kStepSeconds);
}

}  // namespace daytrip::skiresort
