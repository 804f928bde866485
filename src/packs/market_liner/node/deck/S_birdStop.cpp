/*
 * Keeps birds coming and going at a rail and snaps a dropped bird to the nearest perch. Two timers
 * start each other in turn, one sending a bird off and the next bringing one in. `_birdTag` lists
 * the kinds free to come: a kind leaves the list when its bird is made and returns after that bird
 * has flown off. `_birdTab` holds the birds already about, so that initData can strike out their
 * kinds before it makes one.
 */
#include "packs/market_liner/node/deck/S_birdStop.h"

#include <algorithm>

#include "host/Kit.h"
#include "host/item/Bird.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {
namespace {
constexpr Point kPerchPoints[] = {{30, 30},   {55, 55},   {85, 80},   {115, 100}, {145, 120},
                                  {175, 140}, {210, 160}, {240, 180}, {275, 200}};
constexpr Point kFirstPerch{115, 100};
constexpr Point kSkyPos{400, 1000};
constexpr double kReach = 50;
constexpr double kStaySeconds = 30;
constexpr double kBirdZ = 9999;
}  // namespace

S_birdStop::S_birdStop(const Params& params) : StaticNode(params) {
    _categoryName = "s_birdStop";
}

void S_birdStop::loadOther() {
    contentSize({350, 300});
    mainLayer()._birdStop = this;
}

void S_birdStop::initData() {
    // Has to run before loadBirdByTab, or a kind that is already about could be made twice.
    updateBirdTypeTab();
    if (!getAboveBird()) {
        loadBirdByTab(kFirstPerch, *this);
    }
    delayFlyLeave();
}

void S_birdStop::delayFlyLeave() {
    // The enter timer starts even if there was no bird to send off, so the cycle does not stall on
    // an empty rail.
    line({delay(kStaySeconds), fn([this] { flyLeaveEvnet(); }), fn([this] { delayFlyEnter(); })});
}

void S_birdStop::delayFlyEnter() {
    line({delay(kStaySeconds), fn([this] { flyEnterEvnet(); }), fn([this] { delayFlyLeave(); })});
}

void S_birdStop::insertTobirdTab(DynamicNode& bird) {
    T::removeGone(_birdTab);
    _birdTab.emplace_back(bird);
}

void S_birdStop::updateBirdTypeTab() {
    T::removeGone(_birdTab);
    for (const Ref<DynamicNode>& bird : _birdTab) {
        // With a bird of kind 1 about, {1, 2} becomes {2}.
        T::removeOrder(_birdTag, bird->_tag);
    }
}

Bird* S_birdStop::loadBirdByTab(Point pos, Node& parent) {
    if (_birdTag.empty()) {
        return nullptr;
    }
    // Copied, because the front element is removed before the kind is used.
    const int kind = _birdTag.front();
    T::removeOrder(_birdTag, kind);
    return loadBirdByTag(kind, pos, parent);
}

Bird* S_birdStop::loadBirdByTag(int tag, Point pos, Node& parent) {
    return MivoTool::loadDynamic("D_birdBone", {{"tag", tag}, {"position", pos}}, parent)
        .as<Bird>();
}

Bird* S_birdStop::getAboveBird() const {
    const std::vector<Bird*> birds = childrenOf<Bird>();
    return birds.empty() ? nullptr : birds.front();
}

void S_birdStop::flyLeaveEvnet() {
    if (Bird* bird = getAboveBird()) {
        // Once moved to the background the bird is no longer a child of the rail, so getAboveBird
        // passes it over.
        bird->changeParent(*mainLayer()._linerBg, kBirdZ);
        // The kind is captured by value, so the callback does not need the bird. It joins the end
        // of the list: {2} becomes {2, 1}, and kind 2 comes next.
        bird->birdFlyLeaveAct(
            [perch = ref(this), kind = bird->_tag] { perch->_birdTag.push_back(kind); });
    }
}

void S_birdStop::flyEnterEvnet() {
    Item& sky = *mainLayer()._linerBg;
    if (Bird* bird = loadBirdByTab(kSkyPos, sky)) {
        // Starts at scale 0 in the background; the bird becomes a child of the rail only in the
        // callback.
        bird->z(kBirdZ).scale(0);
        bird->birdFlyEnterAct(sky.convertToNodeSpace(worldpoint()) + Point{-60, 100},
                              [perch = ref(this), bird] { bird->changeParent(*perch, kBirdZ); });
    }
}

bool S_birdStop::staticJudgeNode(Movable& node) {
    const auto* bird = node.as<DynamicNode>();
    if (!bird || !bird->_isCanStopBird) {
        return false;
    }
    const std::optional<Point> pos =
        getPlacePos(dropPoint(node.getBoundingBoxWorld()) + Tool::getChangeAnchorOffset(node));
    if (pos) {
        node.placeNode(*this, {.pos = *pos});
    }
    return pos.has_value();
}

std::optional<Point> S_birdStop::getPlacePos(Point pos) {
    // A drop at {60, 60} snaps to {55, 55}, about 7 away. One at {30, 120} is over 68 from the
    // nearest perch and gives nullopt.
    const Point nearest =
        std::ranges::min(kPerchPoints, {}, [pos](Point perch) { return PT::distance(perch, pos); });
    return PT::distance(nearest, pos) < kReach ? std::optional(nearest) : std::nullopt;
}

}  // namespace daytrip::liner
