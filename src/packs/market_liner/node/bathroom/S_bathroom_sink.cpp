/*
 * Sorts what is dropped on the basin into its bowl or onto the counter at either side, and starts
 * and stops the stream, waves and sound. S_tap calls waterFlowsOut and stopWater and reads _isOpen
 * afterwards, so both must set it.
 */
#include "packs/market_liner/node/bathroom/S_bathroom_sink.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr double kBowlLeft = 70;
constexpr double kBowlRight = 190;
}  // namespace

S_bathroom_sink::S_bathroom_sink(const Params& params) : S_baseSink(params) {
    _categoryName = "s_bathroom_sink";
    _imgName = "liner/2/static/sink/1.png";
    _streamFrames = "liner/2/static/sink/tap/";
    _waveImg = "liner/2/static/sink/wave.png";
    _wavePos = {130, 92};
}

void S_bathroom_sink::loadOther() {
    D::img("liner/2/static/sink/mask.png").to(*this, 6050).p(124.3, 79.9);
    _water = D::img(_streamFrames + "1.png").to(*this).anchor(kFoot).p(85, 65).scale(2, 3).hide();
}

void S_bathroom_sink::waterFlowsOut() {
    _isOpen = true;
    startStream();
    playWaterSound();
    cupFullWater();
}

void S_bathroom_sink::stopWater() {
    _isOpen = false;
    endStream();
    stopFloat();
    // The list is emptied before the sprites shrink and remove themselves, so _waves holds none
    // that are on their way out.
    for (const Wave& wave : std::exchange(_waves, {})) {
        wave.sprite->stopAllActions().line(
            {easing(Ease::SineIn, scaleTo(0.6, 1, wave._offY)), removeSelf()});
    }
    stopWaterSound();
}

bool S_bathroom_sink::isInWater(Point pos) const {
    return pos.x >= kBowlLeft && pos.x <= kBowlRight;
}

bool S_bathroom_sink::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    const double half = box.width / 2;
    Point pos = dropPoint(box);
    // Refuses roles and other nodes that are not dynamic, drops below 70 and anything wider than
    // 100.
    if (!node.isDynamic() || pos.x < 0 || pos.x > cw() || pos.y < 70 || box.width > 100) {
        return false;
    }
    if (isInWater(pos)) {
        // Half the width keeps the whole node inside: one 40 wide, dropped at x 185, is held
        // between 90 and 160.
        Tool::limitNodePos(pos, kBowlLeft + half, 180 - half, 80, 85);
    } else if (pos.x < kBowlLeft) {
        Tool::limitNodePos(pos, half, kBowlLeft - half, 105, 120);
    } else {
        Tool::limitNodePos(pos, 180 + half, cw() - 30 - half, 105, 120);
    }
    node.standOn(*this, {.pos = pos});
    return true;
}

Rect S_bathroom_sink::dropArea() const {
    return {0, 0, cw(), 1000};
}

}  // namespace daytrip::liner
