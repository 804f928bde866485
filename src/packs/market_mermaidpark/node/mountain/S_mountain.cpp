/*
 * Runs a puzzle that ends with a cave opening, and decides where items dropped on the mountain
 * come to rest. Pieces arrive through addActiveNode; once three are held and the scene is ready,
 * the result is saved, the slots vanish and the door is told to rise. The door calls back when it
 * has settled, and that callback is what turns isSolved() true during play. A drop goes into the
 * cave if the door is open and the item is over it, otherwise to the ledge or the floor.
 */
#include "packs/market_mermaidpark/node/mountain/S_mountain.h"

#include "host/Kit.h"
#include "host/item/TreasureBox.h"
#include "host/store/ST.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/mountain/S_groove.h"
#include "packs/market_mermaidpark/node/mountain/S_stoneDoor.h"

namespace daytrip::mermaidpark {
namespace {

constexpr std::string_view kPuzzleKey = "IS_ACTIVE_MOUNTAIN";
constexpr SoundId kWaterfallSound{26112001};
constexpr SoundId kVanishSound{26109004};
constexpr Frames kWaterfall{
    .prefix = "park/static/mountain/waterfall/", .count = 8, .seconds = 1.0 / 12};
constexpr std::size_t kPieces = 3;
constexpr Point kCaveSpot{598.8, 140.3};
constexpr double kCaveScale = 0.85;
constexpr double kBackZ = -9999;

}  // namespace

// Any saved value other than 2 starts the puzzle as unsolved.
S_mountain::S_mountain(const Params& params)
    : StaticNode(params), _isActive(ST::getNumber(kPuzzleKey) == 2.0 ? Solved : Unsolved) {
    _categoryName = "s_mountain";
    _imgName = "park/static/mountain/body.png";
    _ignoreTouch = true;
    _canPlaceRole = true;
}

void S_mountain::loadOther() {
    D::img("park/static/mountain/inside.png").to(*this, kBackZ).p(595, 218).scale(1.05);
    D::img("park/static/mountain/stone.png").to(*this, kBackZ).p(690, 10);
    D::img("park/static/mountain/shadow.png").to(*this, kBackZ).anchor(0, 0).p(-110, -8);
    loadWaterfall();
    Sprite& mist = D::img("loading/cloud.png").to(*this).p(380, 120).scale(0.8).opacity(0);
    mist.cycle({fadeTo(5, 200), fadeOut(5)});
    D::img("park/static/mountain/1.png").to(*this).p(240, 549).scale(1.3);
    D::img("park/static/mountain/2.png").to(*this).p(185, 505).scale(1.3);
}

void S_mountain::loadWaterfall() {
    Sprite& water = D::img("park/static/mountain/waterfall/1.png").to(*this).p(345, 273).scale(1.3);
    water.cycle({image(kWaterfall)});
}

// Gives items loaded inside the cave their smaller size again. Height tells them apart: the cave
// spot is at y 140.3, under the limit of 200, while the ledge starts at 400. The scale is worked
// out from _size, so it does not shrink further with each load.
void S_mountain::initData() {
    for (Item* item : childrenOf<Item>()) {
        if (!item->isCategory("s_stoneDoor") && item->py() < 200) {
            item->scale(item->_size * kCaveScale);
        }
    }
}

void S_mountain::onEnterTransitionFinish() {
    StaticNode::onEnterTransitionFinish();
    waterfallSound();
    // The slots and the door register in this same round of hooks.
    plan(
        [this] {
            // Pieces added before this point were only collected, so the check has to be made once
            // more here.
            _isReady = true;
            solveIfComplete();
        },
        0);
}

void S_mountain::waterfallSound() {
    _soundEffect = soundEffect::playEffectsfx(kWaterfallSound);
    Tool::setEffect(_soundEffect, {_position.x, 0}, V::w_2() + 200, V::w() + 200);
    // The centre is converted from the view to the root node's own coordinates: with V::w_2() at
    // 640 and the root at x -360, it is 1000 / MARKET_BG_SCALE2.
    sound::setSoundAreaCenter({(V::w_2() - MivoTool::rootNode().px()) / MARKET_BG_SCALE2, 0});
}

void S_mountain::addActiveNode(Movable& piece) {
    _activeNode.emplace_back(piece);
    solveIfComplete();
}

void S_mountain::solveIfComplete() {
    // Pieces that are gone must not count towards the three.
    T::removeGone(_activeNode);
    if (_isReady && _activeNode.size() >= kPieces) {
        openDoor();
    }
}

void S_mountain::openDoor() {
    if (isSolved()) {
        return;
    }
    // Saved before the door moves, so leaving during the lift still loads as solved. _isActive
    // waits for the door's callback, which keeps the door deaf to taps until its first opening is
    // over.
    ST::setNumber(kPuzzleKey, Solved);
    for (const Ref<Movable>& piece : _activeNode) {
        piece->_ignoreTouch = true;
    }
    for (const Ref<S_groove>& slot : _grooveTab) {
        // The slots vanish together, so just the first one plays the sound.
        vanish(*slot, slot == _grooveTab.front());
    }
    if (const Ref<S_stoneDoor>& door = mainLayer()._stoneDoor) {
        door->openDoor([this] { _isActive = Solved; });
    }
}

void S_mountain::vanish(S_groove& slot, bool withSound) {
    slot._ignoreTouch = true;
    // The slot is removed right after the puff, so the particles belong to the mountain and use a
    // copy of the slot's place.
    const auto puff = [this, withSound, place = slot.point()] {
        if (withSound) {
            soundEffect::playEffectsfx(kVanishSound);
        }
        Tool::createParticle("huanzhuang1", *this).p(place).z(500);
    };
    slot.line({delay(2), fn(puff), hideSelf(), removeSelf()});
}

void S_mountain::openDoorFeedback() {
    // Ends a shake that is still running, so that two cycles never skew the mountain at once.
    stopFeedback();
    _feedbackAct = cycle(
        {skewTo(0.05, -0.1, 0), skewTo(0.05, 0.1, 0), skewTo(0.05, -0.05, 0), skewTo(0.05, 0, 0)});
}

void S_mountain::stopFeedback() {
    if (_feedbackAct) {
        // The handle is emptied first, which makes a second call do nothing. The shake may stop in
        // mid-skew, so the mountain is then brought back upright.
        std::exchange(_feedbackAct, {}).stop();
        line({skewTo(0.05, 0, 0)});
    }
}

bool S_mountain::staticJudgeNode(Movable& node) {
    const Point pos = convertToNodeSpace(node.worldpoint());
    // The cave is tested with the item's own point, not its foot, and has no upper limit. Wherever
    // it was dropped in that range, the item snaps to kCaveSpot, with z -2 to stay behind the open
    // door at z -1.
    if (_stoneDoor && _stoneDoor->isOpen() && pos.x > 550 && pos.x < 650 && pos.y >= 140) {
        node.standOn(*this,
                     {.pos = kCaveSpot, .z = -2, .high = 5, .size = node._size * kCaveScale});
        return true;
    }
    return placeToMountain(node);
}

bool S_mountain::placeToMountain(Movable& node) {
    const Rect box = node.getInteractiveBox();
    const double half = box.width / 2;
    Point foot = dropPoint(box);
    if (foot.x > getBoundingBoxWorld().width + half) {
        return false;
    }
    // Only dynamic nodes can use the ledge. An item 60 wide has a half of 30, so its x limits are
    // 680 and 800.
    if (node.isDynamic() && foot.y > 350 && foot.x > 650 && foot.x < 850) {
        Tool::limitNodePos(foot, 650 + half, 830 - half, 400, 410);
        node.standOn(*this, {.pos = foot});
    } else {
        placeFloor(node);
    }
    return true;
}

void S_mountain::keepTreasure(TreasureBox& box) {
    _box = box;
}

void S_mountain::nodeTouchBegan(Movable& node) {
    if (node.isCategory("d_box")) {
        // A lifted chest is forgotten at once, so the door neither lights nor locks it while it is
        // being carried.
        _box = nullptr;
    }
}

TreasureBox* S_mountain::boxInCave() const {
    // A kept chest may also stand higher up; below y 300 it can be in the cave but not on the
    // ledge.
    return _box && _box->py() < 300 ? _box.get() : nullptr;
}

}  // namespace daytrip::mermaidpark
