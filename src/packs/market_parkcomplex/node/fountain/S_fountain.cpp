/*
 * Runs the fountain's pool and treats several water columns as one jet: the main layer's column
 * and one from each outlet. A touch passed on from the statue switches them all, while a touch on
 * the pool itself only splashes. Drops are sorted into coins, which lie in the water and start the
 * jet, and roles, which get one of two paddling spots. The columns must be in place before the
 * water is asked about or switched, since columns() follows their references unchecked.
 */
#include "packs/market_parkcomplex/node/fountain/S_fountain.h"

#include <algorithm>

#include "host/Kit.h"
#include "packs/market_parkcomplex/layer/MainLayer.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain_column.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain_outlet.h"

namespace daytrip::parkcomplex {
namespace {

constexpr SoundId kPlop{26135001};
constexpr SoundId kJetStarts{26135003};
constexpr SoundId kJetSprays{26135004};
constexpr SoundId kJetStops{26135005};

constexpr Point kOutlets[] = {{46, 66}, {142, 44}, {230, 44}, {326, 66}};
constexpr double kWaterY = 58;
/// A foot let go between these heights is over the water.
constexpr double kLowestDrop = 20;
constexpr double kHighestDrop = 220;
/// How far from the middle things lie or stand, clear of the pedestal and of the rim.
constexpr double kNearestCoin = 70;
constexpr double kFarthestCoin = 125;
constexpr double kPaddlingDistance = 105;

// From back to front: coins, outlets, paddling roles, then the rim, which hides the feet of
// whoever stands in the water.
constexpr double kCoinZ = 50;
constexpr double kOutletZ = 95;
constexpr double kRoleZ = 150;
constexpr double kRimZ = 200;

}  // namespace

S_fountain::S_fountain(const Params& params) : StaticNode(params) {
    _categoryName = "s_fountain";
    _imgName = "parkcomplex/static/fountain/pool.png";
    _canPlaceRole = true;
}

void S_fountain::onRender() {
    StaticNode::onRender();
    mainLayer()._fountain = this;
}

void S_fountain::loadOther() {
    D::img("parkcomplex/static/fountain/pool_front.png").to(*this, kRimZ).anchor(0, 0);
    for (int index = 0; const Point place : kOutlets) {
        // Outlets are numbered from 1 in the order of kOutlets, left to right.
        const Value params{{"position", place}, {"z", kOutletZ}, {"index", ++index}};
        Item& outlet = MivoTool::loadUI({{"node", "S_fountain_outlet"}, {"params", params}}, *this);
        _outlets.emplace_back(outlet.as<S_fountain_outlet>());
    }
}

void S_fountain::onTouchBegan2(const Touch& touch, bool fromStatue) {
    if (fromStatue) {
        isPlaying() ? stopWater() : startWater();
    } else {
        StaticNode::onTouchBegan2(touch);
        splash(convertToNodeSpace(touch.point).x);
    }
}

std::vector<S_fountain_column*> S_fountain::columns() const {
    std::vector<S_fountain_column*> all{&*mainLayer()._fountainColumn};
    for (const Ref<S_fountain_outlet>& outlet : _outlets) {
        all.push_back(&*outlet->_waterColumn);
    }
    return all;
}

bool S_fountain::isPlaying() const {
    return std::ranges::any_of(columns(), &S_fountain_column::isPlaying);
}

void S_fountain::startWater() {
    _canFountainAct = true;
    for (S_fountain_column* column : columns()) {
        // Every column gets the same ending call. The first to finish stops the spray and plays
        // the closing sound; the rest find no spray playing and do nothing.
        column->intactAct(S_fountain_column::kUsualLoops, [this] { endSpraySound(); });
    }
    // Asked again after the start, so there is no sound if no column took up the request.
    if (isPlaying()) {
        soundEffect::playEffectsfx(kJetStarts);
        _spraySound = soundEffect::playEffectsfx(kJetSprays);
        Tool::setEffect(_spraySound, point());
    }
}

void S_fountain::stopWater() {
    _canFountainAct = false;
    for (S_fountain_column* column : columns()) {
        column->forceStop();
    }
    endSpraySound();
}

void S_fountain::endSpraySound() {
    if (sound::isPlaying(_spraySound)) {
        _spraySound = sound::stopSound(_spraySound);
        soundEffect::playEffectsfx(kJetStops);
    }
}

bool S_fountain::staticJudgeNode(Movable& node) {
    const Point foot = dropPoint(node.getBoundingBoxWorld());
    // The sides themselves are outside, but both height limits count as inside: a foot at 20 or
    // 220 is still taken.
    if (foot.x <= 0 || foot.x >= cw() || foot.y < kLowestDrop || foot.y > kHighestDrop) {
        return false;
    }
    if (node.isCategory("d_coin")) {
        takeCoin(node, foot.x);
        return true;
    }
    return node.isRole() && takeRole(*node.asRole(), foot.x);
}

bool S_fountain::takeRole(Role& role, double x) {
    // The half it was let go over is tried first, then the other. In a pool 400 wide, a role
    // dropped at 150 tries 95 and then 305.
    const double side = x < cw() / 2 ? -kPaddlingDistance : kPaddlingDistance;
    for (const double place : {cw() / 2 + side, cw() / 2 - side}) {
        const auto standsThere = [place](const Role* other) {
            // The spots are 210 apart and a role blocks less than 105 around it, so one standing
            // on its spot leaves the other free.
            return std::abs(other->px() - place) < kPaddlingDistance;
        };
        if (std::ranges::none_of(heldRoles(), standsThere)) {
            role.standOn(*this, {.pos = {place, 38}, .z = kRoleZ});
            role.play_happy();
            splash(place);
            return true;
        }
    }
    return false;
}

void S_fountain::takeCoin(Movable& coin, double x) {
    const double fromMiddle = x - cw() / 2;
    // The distance is limited and the side kept: a coin 10 left of the middle lies 70 left, and
    // one 160 to the right lies 125 right. One let go exactly in the middle goes right.
    x = cw() / 2 +
        std::copysign(Tool::limit(std::abs(fromMiddle), kNearestCoin, kFarthestCoin), fromMiddle);
    coin.standOn(*this, {.pos = {x, kWaterY}, .z = kCoinZ});
    coin.saveParam("isCoinInWater", true);
    splash(x);
    // Water that is already running is left alone, so a further coin neither restarts the columns
    // nor doubles the spray sound.
    if (!isPlaying()) {
        startWater();
    }
}

void S_fountain::nodeTouchBegan(Movable& node) {
    // Undoes the mark set by takeCoin(); it is written for any node lifted out, roles included.
    node.saveParam("isCoinInWater", false);
}

void S_fountain::splash(double x) {
    soundEffect::playEffectsfx(kPlop);
    // Held 50 clear of both ends and drawn just behind the rim, in front of the roles.
    Tool::createParticle("shuihua", *this).p(Tool::limit(x, 50, cw() - 50), kWaterY).z(kRimZ - 1);
}

}  // namespace daytrip::parkcomplex
