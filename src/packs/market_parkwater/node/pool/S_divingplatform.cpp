/*
 * Turns a role dropped on the springboard into a diver, and refuses other nodes. The role is
 * locked against touch, its place in the pool is worked out and saved, and then one chain of
 * actions on the role bounces it, dives it and hands it to the pool. The lock is lifted only in
 * the last step of that chain.
 */
#include "packs/market_parkwater/node/pool/S_divingplatform.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kSpringSound{26121017};
constexpr Frames kBend{
    .prefix = "parkwater/static/divingplatform/platform/", .count = 5, .seconds = 0.08};
constexpr std::string_view kStraightBoard = "divingplatform/platform/1";
constexpr double kLowestDrop = 154;
constexpr Point kDiveEnd{400, 55};
constexpr double kJumpSeconds = 0.8;

}  // namespace

S_divingplatform::S_divingplatform(const Params& params) : PoolRide(params) {
    _categoryName = TAG;
    _imgName = picturePath("divingplatform/1");
}

// Its own picture only gives the area for drops.
void S_divingplatform::loadOther() {
    opacity(0);
    standPicture(*this, "divingplatform/pillar", {146.7, 0}).scale(1.3);
    _platform = standPicture(*this, kStraightBoard, {146.7, 123.3}).scale(1.3);
}

bool S_divingplatform::staticJudgeNode(Movable& node) {
    Point foot = dropPoint(node.getInteractiveBox());
    Role* role = node.asRole();
    if (!role || foot.x <= 0 || foot.x >= cw() || foot.y < kLowestDrop) {
        return false;
    }
    // Wherever the drop hit, the role starts from nearly the same spot near the board's tip, which
    // the fixed end of the dive relies on.
    Tool::limitNodePos(foot, 200, 205, 200, 205);
    role->standOn(*this, {.pos = foot});
    setIgnoreDetct(*role, true);
    jumpDown(*role);
    return true;
}

void S_divingplatform::jumpDown(Role& role) {
    const Point end = adjustSlidePos(role, kDiveEnd);
    const Landing landing{toPool(end), judegezNum(end)};
    // Saved before the first action runs, since the dive takes almost two seconds.
    processingData(role, landing);
    role.line({
        delay(0.2),
        fn([this, &role] { pushOff(role); }),
        jumpBy(kJumpSeconds, {0, 0}, 150),
        fn([this, &role] {
            pushOff(role);
            role._breathAct.stop();
            role.play_happy();
        }),
        jumpTo(kJumpSeconds, kDiveEnd, 250),
        fn([this, &role, landing] {
            splashDown(role, landing, 5);
            setIgnoreDetct(role, false);
        }),
    });
}

void S_divingplatform::pushOff(Role& role) {
    platformAction();
    roleJump(role);
}

// A diver comes up in the back lane.
double S_divingplatform::judegezNum(Point own) {
    // An end at y 55 gives 1445, which is above the water surface at 999 but behind the pool's
    // back veil at 1500.
    return 1500 - own.y;
}

void S_divingplatform::platformAction() {
    soundEffect::playEffectsfx(kSpringSound);
    // Each push drops a bend still under way, so the two never run together, and the last step
    // puts the straight board back.
    _platform->stopAllActions().line(
        {image(kBend), fn([this] { _platform->display(picturePath(kStraightBoard)); })});
}

}  // namespace daytrip::parkwater
