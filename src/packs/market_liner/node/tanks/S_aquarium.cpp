/*
 * Takes in what is dropped on the tank and settles it. staticJudgeNode accepts or refuses a drop
 * and works out where it comes to rest; placeToAquarium then puts the node there at once or has
 * sink drop it through the water onto the sand. The touch handlers do the reverse side, with the
 * sound of a fish taken out, and pass on to Tank. The particle list is read in the constructor and
 * saved again on exit.
 */
#include "packs/market_liner/node/tanks/S_aquarium.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kFishInSound{26130023};
constexpr SoundId kFishOutSound{26130022};
constexpr SoundId kFirstParticleSound{26130005};
constexpr SoundId kThirdParticleSound{26123017};
constexpr int kSilentFishTag = 22;
constexpr double kSinkSpeed = 200;
/// A thing whose anchor would lie higher than this digs a little into the sand.
constexpr double kHighestLanding = 200;

/// The top of the tank runs under the room's ceiling and off the screen. What floats is kept below
/// this height, and the school's leader so low that the whole formation, which rises up to 48
/// above it, remains in sight and within reach.
constexpr double kWaterInSight = 345;
// The area ends at 150 + 120 = 270, so a formation rising 48 above its leader reaches 318, still
// below 345.
constexpr Rect kFingerArea{60, 150, 240, kWaterInSight - 75 - 150};

/// The sand, then three rocks.
constexpr Point kPolyTbl[4][4] = {
    {{106.32, 27.67}, {18.8, 126.93}, {156.73, 76.49}, {297.9, 18.6}},
    {{125.41, 179.99}, {102.58, 205}, {249.02, 205}, {259.09, 159.8}},
    {{98.94, 106.35}, {81.26, 136.21}, {177.43, 138.22}, {187.41, 109.28}},
    {{206.84, 64.17}, {184.16, 98.34}, {268.78, 104.91}, {295.63, 65.2}},
};
}  // namespace

S_aquarium::S_aquarium(const Params& params)
    : Tank(params, kFingerArea), _particleIndex(params["particleIndex"].list()) {
    _canPlaceRole = true;
}

void S_aquarium::loadOther() {
    contentSize({320, 500});
    D::img("liner/1/static/aquarium/1.png").to(*this, 10000).anchor(kFoot).p(159.2, 8.9);
    D::img("liner/1/static/aquarium/2.png").to(*this, -999).anchor(kFoot).p(160, 0);
    Tank::loadOther();
    Tool::createParticle("paopao", *this).z(999).p(160, 100);
    mainLayer()._aquarium = this;
}

void S_aquarium::onExitTransitionStart() {
    saveParam("particleIndex", _particleIndex);
}

bool S_aquarium::isAfloat(const Movable& node) const {
    return node.isRole() || isSinkFish(node);
}

void S_aquarium::onDriftEnded(Movable& node) {
    node.updateNodeData();
}

// Returns false to refuse a drop: for a node that is not dynamic, a point outside the tank, or one
// with no sand beneath it. A sink fish, or a thing dropped on the sand or a rock, stays where it
// was let go; the rest sink.
bool S_aquarium::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    Point pos = dropPoint(box);
    if (!node.isDynamic() || pos.x <= 19 || pos.x >= 267 || pos.y <= 0 || pos.y >= 400) {
        return false;
    }
    std::optional<Point> sinkPoint;
    if (!isSinkFish(node) && !getPutPoint(pos)) {
        const std::optional<Point> landing = getFloorPos(node);
        if (!landing) {
            return false;
        }
        // The point of the drop becomes the start of the fall, and `pos` the place of landing.
        sinkPoint = std::exchange(pos, *landing);
    }
    // Keeps the whole box in view: one 40 wide and 60 high may stand at x 100 to 250 and y 50 to
    // 285. A landing place is limited too, the start of a fall is not.
    Tool::limitNodePos(pos, 80 + box.width / 2, 270 - box.width / 2, 50,
                       std::min(480.0, kWaterInSight) - box.height);
    placeToAquarium(node, pos, sinkPoint);
    return true;
}

// Index 0 is the sand, 1 to 3 are the rocks; empty means open water.
std::optional<std::size_t> S_aquarium::getPutPoint(Point pos) {
    for (std::size_t index = 0; index < std::size(kPolyTbl); ++index) {
        if (PT::inPolygon(pos, kPolyTbl[index]) > 0) {
            return index;
        }
    }
    return {};
}

// Follows a line straight down from the foot and takes the first edge in table order that it
// meets. For a foot above the sand that is edge 0 on the left, 1 in the middle and 2 on the right:
// from (200, 300) it meets edge 2 near y 59. The outer two shift the thing inwards by half its
// width, so that it does not hang over the side.
std::optional<Point> S_aquarium::getFloorPos(const Movable& node) const {
    const Rect box = node.getBoundingBoxWorld();
    const Point foot = dropPoint(box);
    const auto& sand = kPolyTbl[0];
    const double shifts[] = {box.width / 2, 0, -box.width / 2, 0};
    for (std::size_t edge = 0; edge < std::size(sand); ++edge) {
        if (const auto hit = PT::crossing(foot, foot - Point{0, 5000}, sand[edge],
                                          sand[(edge + 1) % std::size(sand)])) {
            const bool tooHigh = hit->y + Tool::getChangeAnchorOffset(node).y > kHighestLanding;
            const double lowered = tooHigh ? N::random(5, 15) * MARKET_BG_SCALE2 : 0;
            return *hit + Point{shifts[edge], -lowered};
        }
    }
    return {};
}

void S_aquarium::placeToAquarium(Movable& node, Point pos, std::optional<Point> sinkPoint) {
    if (sinkPoint) {
        sink(node, *sinkPoint, pos);
    } else {
        node.standOn(*this, {.pos = pos});
    }
    if (node.isCategory("d_fish")) {
        soundEffect::playEffectsfx(kFishInSound);
        // A node in this category must be a DynamicNode, as the result of the cast is used
        // unchecked.
        node.scaleX(-node.as<DynamicNode>()->_dir);
    }
    if (isFishSchool(node)) {
        node.flipX(false);
    }
    addToFishSchool(node);
}

void S_aquarium::sink(Movable& node, Point from, Point end) {
    // Its record names the sand from the start, so that leaving cannot strand it in mid-water.
    node.standOn(*this, {.pos = end, .z = 3, .high = 0, .noSnd = true});
    // Read after standOn, which may have changed the node's coordinates; only the difference
    // between `from` and `end` is then applied to it.
    const Point rest = node.point();
    // The limits can lift the landing place above the drop, and the duration must not turn
    // negative. A fall of 240 takes 1.2 seconds.
    const double height = std::abs(from.y - end.y);
    // Touches stay off until the last step of the fall, so the node cannot be picked up halfway.
    node._ignoreTouch = true;
    node.p(rest + from - end);
    startFall(node, {
                        moveTo(height / kSinkSpeed, rest),
                        fn([&node, height] { node.playClickSound(3, height); }),
                        jumpTo(0.2, rest, 20),
                        fn([&node] {
                            node._ignoreTouch = false;
                            node.updateNodeData();
                        }),
                    });
}

void S_aquarium::nodeTouchBegan(Movable& node) {
    if (node.isCategory("d_fish") && node._tag != kSilentFishTag) {
        soundEffect::playEffectsfx(kFishOutSound);
    }
    Tank::nodeTouchBegan(node);
}

void S_aquarium::roleTouchBegan(Role& role) {
    // The character is restored and detectable again before the base class handles the touch.
    role.recovery();
    setIgnoreDetct(role, false);
    Tank::nodeTouchBegan(role);
}

void S_aquarium::setIgnoreDetct(Role& role, bool ignore) {
    role.setIgnoreDetect(ignore);
}

void S_aquarium::playParticleSound(int tag, int open) {
    // Every call fades out the sound before it and forgets its index, so closing, or a tag other
    // than 1 and 3, just brings silence.
    sound::voiceFadeOut(std::exchange(_soundIndex, {}), 0.2);
    if (open == 1 && (tag == 1 || tag == 3)) {
        _soundIndex =
            soundEffect::playEffectsfx(tag == 1 ? kFirstParticleSound : kThirdParticleSound);
    }
}

}  // namespace daytrip::liner
