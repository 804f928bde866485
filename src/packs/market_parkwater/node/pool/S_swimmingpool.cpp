/*
 * Builds the pool from layers of water and takes in what is dropped into it. Depth does the main
 * work: the surface lies at 999, and a translucent veil at 1500 and another at 2000 each cover the
 * swimmers of one lane. A drop is checked for size and place, moved into one of two basins, and
 * then put in a lane if it floats or left lower down if it sinks. Splash and bob follow once the
 * node stands in the pool, since they work from its new position.
 */
#include "packs/market_parkwater/node/pool/S_swimmingpool.h"

#include <algorithm>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Particles.h"
#include "host/Kit.h"
#include "packs/market_parkwater/layer/MainLayer.h"
#include "packs/market_parkwater/node/Parents.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kWaterSound{26135001};
constexpr SoundId kSplashSound{26112008};

constexpr Size kLargestNode{350, 400};

/// Drops between `takesFrom` and `takesUpTo` are kept between `left` and `right`.
struct Basin {
    // Both limits are exclusive, and a drop between the two basins is refused.
    double takesFrom;
    double takesUpTo;
    double left;
    double right;
};
// A drop at x 210 that is 100 wide is taken by the first basin and moved to 350, which is 300 plus
// half its width.
constexpr Basin kBasins[] = {{200, 775, 300, 775}, {1600, 2100, 1600, 2090}};

/// Drops from this height up go to the back lane.
constexpr double kBackLaneFrom = 90;
constexpr double kLaneGap = 100;
constexpr double kFloatY = 90;

constexpr double kSurfaceZ = 999;
constexpr double kBackVeilZ = 1500;
constexpr double kFrontVeilZ = 2000;
constexpr double kSplashZ = 2501;
constexpr double kRimZ = 3000;

constexpr double kWaterY = 43.2;
constexpr double kStretchX[] = {39.9, 1518.7, 2495.4};
constexpr double kVeilOpacity = 125;
constexpr actionFn::Wave kSurfaceWave{.high = 0.001, .speed = 3, .waveNum = 6};
constexpr actionFn::Wave kVeilWave{.high = 0.01, .speed = 3, .waveNum = 6};
constexpr actionFn::Wave kRippleWave{.high = 0.02, .speed = 2, .waveNum = 3};

Placing inLane(Point foot, double frontY) {
    const bool front = foot.y < kBackLaneFrom;
    // With a front height of 50, a drop at y 80 ends at y 50 and depth 1950, and one at y 120 ends
    // at y 150 and depth 1350. Taking y off the veil's depth keeps a swimmer behind its own veil
    // and puts higher ones behind lower ones.
    const double y = front ? frontY : frontY + kLaneGap;
    return {.pos = {foot.x, y}, .z = (front ? kFrontVeilZ : kBackVeilZ) - y};
}

/// Short animals swim higher, so that their heads stay out of the water.
double frontLaneY(const Role& role) {
    const double height = role.getBoundingBox().height;
    // A special role 190 high gets 60 where any other role of that height gets 50. A height of
    // exactly 210, 200 or 180 falls to the shorter group.
    if (role._isSpecialRole) {
        return height > 210 ? 50 : height > 180 ? 60 : 90;
    }
    return height > 200 ? 20 : 50;
}

/// A clip that leaves out the slide, which stands in the last stretch of water.
Node& aroundSlide() {
    return make<ClippingNode>(D::img(picturePath("slide/1")).anchor(kFoot).p(2526.1, 36.8), 0,
                              true);
}

}  // namespace

S_swimmingpool::S_swimmingpool(const Params& params) : StaticNode(params) {
    _categoryName = TAG;
    _canPlaceRole = true;
}

void S_swimmingpool::loadOther() {
    contentSize({2860, 300});
    loadBasin();
    loadWater();
    // The veils here cover only the first two stretches. The third is added by the clip steps, as
    // it has to leave room for the slide.
    loadVeils(2, kBackVeilZ);
    loadRipples();
    loadClip();
    loadVeils(3, kFrontVeilZ);
    loadClip2();
    mainLayer()._swimmingpool = this;
}

void S_swimmingpool::loadBasin() {
    standPicture(*this, "swimmingpool/1", {470, -25});
    standPicture(*this, "swimmingpool/2", {1405.2, -25});
    standPicture(*this, "swimmingpool/3", {2377, -25});
    standPicture(*this, "swimmingpool/6", {448.1, 213.7});
    standPicture(*this, "drinksshop/bottom", {1186.5, 47}, kBackVeilZ - 1);
    standPicture(*this, "swimmingpool/4", {489.2, -15.8}, kRimZ);
    standPicture(*this, "swimmingpool/5", {918.3, -15.7}, kRimZ).anchor(0, 0).scaleX(2);
    standPicture(*this, "slide/5", {3155.2, 4.7}, kRimZ).scale(1.034);
}

Sprite& S_swimmingpool::addWater(Node& parent, int stretch, std::string_view suffix, double z) {
    // `stretch` counts from 1: stretch 2 with suffix "_3" gives "swimmingpool/water/2_3" and the
    // second entry of kStretchX. The first stretch is placed by its left edge, the others by their
    // middle.
    const std::string name = fmt::format("swimmingpool/water/{}{}", stretch, suffix);
    return standPicture(parent, name, {kStretchX[stretch - 1], kWaterY}, z)
        .anchor(stretch == 1 ? 0 : 0.5, 0);
}

void S_swimmingpool::loadWater() {
    for (const int stretch : {1, 2, 3}) {
        Sprite& water = addWater(*this, stretch, "", kSurfaceZ);
        actionFn::shaderWave(water, kSurfaceWave);
        Tool::createParticle("shui_shuiguang", *this)
            .z(kSurfaceZ)
            .p(water.point() + water.center() - Point{0, 20});
    }
}

void S_swimmingpool::addVeil(Node& parent, int stretch, int layer, double z) {
    Sprite& veil = addWater(parent, stretch, fmt::format("_{}", layer), z);
    actionFn::shaderWave(veil.opacity(kVeilOpacity), kVeilWave);
}

void S_swimmingpool::loadVeils(int layer, double z) {
    addVeil(*this, 1, layer, z);
    addVeil(*this, 2, layer, z);
}

void S_swimmingpool::loadClip() {
    addVeil(aroundSlide().to(*this, kBackVeilZ), 3, 2, kBackVeilZ);
}

void S_swimmingpool::loadClip2() {
    addVeil(aroundSlide().to(*this, kFrontVeilZ), 3, 3, kFrontVeilZ);
}

void S_swimmingpool::loadRipples() {
    for (Sprite* ripple : {
             &standPicture(*this, "swimmingpool/water/4", {119.4, 52.6}, kBackVeilZ).anchor(0, 0),
             &standPicture(*this, "swimmingpool/water/5", {1408.7, 108.6}, kBackVeilZ),
             &standPicture(*this, "swimmingpool/water/6", {2325.6, 124}, kBackVeilZ),
         }) {
        actionFn::shaderWave(*ripple, kRippleWave);
    }
}

void S_swimmingpool::initData() {
    // The wait is the swimmer's own action, so that lifting it first calls the bob off.
    for (Movable* node : heldItems()) {
        node->plan([node] { floatAction(*node); }, RD::number(0, 1));
    }
    // One may have been sitting on the slide when the park was left.
    for (Role* role : heldRoles()) {
        role->standUp();
    }
}

bool S_swimmingpool::isSurfaceCategory(const Item& node) {
    return std::ranges::count(_placeSurfaceCategoryName, node._categoryName) > 0;
}

bool S_swimmingpool::judgeCanFloat(const Item& node) {
    // The balloon base is matched by name, not category, so isSurfaceCategory() alone does not
    // count it as floating.
    return isSurfaceCategory(node) || node._name == "balloonBase";
}

bool S_swimmingpool::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    const Rect whole = node.getCascadeBoundingBox();
    Point foot = dropPoint(box);
    const Basin* basin = std::ranges::find_if(kBasins, [foot](const Basin& each) {
        return foot.x > each.takesFrom && foot.x < each.takesUpTo;
    });
    const bool fits = box.width < kLargestNode.width && box.height < kLargestNode.height;
    // Size is judged by the interactive box, while the limits below use the whole box, so that
    // everything attached to the node stays inside the basin.
    if (!fits || basin == std::end(kBasins) || foot.y < 10 || foot.y >= 280 ||
        (isAnimalParent(node) && foot.y > 230)) {
        return false;
    }
    foot.x = Tool::limit(foot.x, basin->left + whole.width / 2, basin->right - whole.width / 2);
    if (auto* item = node.as<DynamicNode>()) {
        item->fillWater();
    }
    if (Role* role = node.asRole()) {
        const Placing placing = placeRoleToSurface(*role, foot);
        // A tall role in the front lane wearing a ring 15 above its feet stands at y 35, but 20 is
        // stored. Without this line the ring's lift would stay in the stored height.
        node.standOn(*this, placing);
        // The role keeps its lane's height; the ring only lifts where it is shown.
        role->_position.y = placing.pos.y - ringOffset(*role);
    } else if (judgeCanFloat(node)) {
        node.standOn(*this, placeDynamicNodeToSurface(foot));
    } else {
        // Things that sink keep the height they were dropped at, within limits: one 100 high can
        // stand no higher than 150, so its top stays at or below 250.
        node.standOn(*this, {.pos = {foot.x, Tool::limit(foot.y, 10, 250 - whole.height)}});
    }
    soundEffect::playEffectsfx(kWaterSound);
    // The dips and the endless bob run at the same time. Both are made of relative moves that
    // cancel out, so they add up without shifting the node for good.
    placeFloatAction(node);
    loadWave(node);
    floatAction(node);
    return true;
}

Placing S_swimmingpool::placeDynamicNodeToSurface(Point foot) {
    return inLane(foot, kFloatY);
}

double S_swimmingpool::ringOffset(Role& role) {
    double ringY = 0;
    for (const Item* worn : role.childrenOf<Item>()) {
        if (worn->isCategory("d_swimmingring")) {
            // With several rings on, the last one found counts.
            ringY = worn->py();
        }
    }
    return ringY;
}

Placing S_swimmingpool::placeRoleToSurface(Role& role, Point foot) {
    Placing placing = inLane(foot, frontLaneY(role));
    // Added after the lane is worked out, so the ring changes the height shown but not the depth.
    placing.pos.y += ringOffset(role);
    return placing;
}

void S_swimmingpool::nodeTouchBegan(Movable& node) {
    soundEffect::playEffectsfx(kWaterSound);
    loadWave(node);
}

void S_swimmingpool::roleTouchBegan(Role& role) {
    nodeTouchBegan(role);
}

void S_swimmingpool::placeFloatAction(Movable& node) {
    const auto dip = [](double depth) {
        return A::line({easing(Ease::SineOut, moveBy(0.5, {0, -depth})),
                        easing(Ease::SineIn, moveBy(0.5, {0, depth}))});
    };
    node.line({dip(10), dip(5)});
}

void S_swimmingpool::floatAction(Movable& node) {
    const auto keepRoleAfloat = [&node] {
        // Checked at the start of every bob, so a role whose depth has sunk to the surface's or
        // below is brought back in front of the water within about two seconds.
        if (node.isRole() && node.z() <= kSurfaceZ) {
            node.z(kSurfaceZ + 1);
        }
    };
    node.cycle({fn(keepRoleAfloat), moveBy(1, {0, 3}), moveBy(1, {0, -3})});
}

void S_swimmingpool::loadWave(Movable& node) {
    soundEffect::playEffectsfx(kSplashSound);
    // Taken from the node's current place in the world, so the node must already stand where the
    // splash belongs.
    const Point foot = dropPoint(node.getBoundingBoxWorld());
    centrePicture(*this, "swimmingpool/wave/wave1", foot, kSplashZ)
        .line({image("parkwater/static/swimmingpool/wave/wave", 8, 0.08), removeSelf()});
    Tool::createParticle("shuihualz2", *this).z(kSplashZ).p(foot);
    // These drops are attached to the node and move along with it, unlike the splash and spray
    // above, which stay where they started in the pool.
    Tool::createParticle("shui_fangshuihua", node).z(1001).p(node.cw() / 2, 0);
}

void S_swimmingpool::waveAni(Point pos) {
    // One above the front veil, so the rings show on top of the water of both lanes but below a
    // splash.
    centrePicture(*this, "swimmingpool/wave2/1", pos + Point{-20, 20}, kFrontVeilZ + 1)
        .scale(0.8)
        .line({image("parkwater/static/swimmingpool/wave2/", 5, 1.0 / 12), removeSelf()});
}

}  // namespace daytrip::parkwater
