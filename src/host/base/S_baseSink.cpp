/*
 * Runs a sink's stream, its sound, its standing water and the drift of what lies in it.
 * `isInWater`, left to the subclass, picks which children are filled and moved. Drifting is a
 * repeating round in `_floatAct` that gives each such item one short movement, whose handle is
 * kept in `_moveAct`.
 */
#include "host/base/S_baseSink.h"

#include "host/Kit.h"

namespace daytrip {
namespace {
constexpr SoundId kRunningWater{26108005};
constexpr double kFrameSeconds = 0.1;
constexpr double kFloatSeconds = 1.2;
}  // namespace

S_baseSink::S_baseSink(const Params& params) : StaticNode(params) {
    _categoryName = "s_sink";
}

void S_baseSink::loadWave(double seconds) {
    plan(
        [this] {
            // Scaled from its foot, so the water rises from the bottom edge.
            Sprite& wave = D::img(_waveImg).to(*this, 1).anchor(kFoot).p(_wavePos).scaleY(0);
            wave.line({easing(Ease::SineOut, scaleTo(0.6, 1))});
            _waves.push_back({wave});
            nodeFloating();
        },
        seconds);
}

void S_baseSink::playWaterSound() {
    // There is one handle, so a sound already running must stop before its handle is overwritten.
    stopWaterSound();
    _waterSound = soundEffect::playEffectsfx(kRunningWater);
}

void S_baseSink::stopWaterSound() {
    _waterSound = sound::stopSound(_waterSound);
}

void S_baseSink::cupFullWater() {
    for (DynamicNode* item : childrenOf<DynamicNode>()) {
        if (isInWater(item->point())) {
            item->fillWater();
        }
    }
}

void S_baseSink::startStream() {
    _water->stopAllActions().show().line({
        imageRange(_streamFrames, 1, 3, kFrameSeconds),
        A::cycle({imageRange(_streamFrames, 3, 8, kFrameSeconds)}),
    });
}

void S_baseSink::endStream(std::function<void()> done) {
    _water->stopAllActions().line(
        {imageRange(_streamFrames, 10, 3, kFrameSeconds), hideSelf(), fn(std::move(done))});
}

void S_baseSink::nodeFloating() {
    if (_floatAct) {
        return;
    }
    const auto driftAll = [this] {
        // Finished drifts are dropped, so ids of items that have left do not pile up.
        std::erase_if(_moveAct, [](const auto& entry) { return !entry.second; });
        int index = 0;
        for (DynamicNode* item : childrenOf<DynamicNode>()) {
            if (isInWater(item->point())) {
                nodeFloatingAct(++index, *item);
            }
        }
    };
    // A drift takes 2 x 0.58 = 1.16 s, just under the 1.2 s between rounds, so an item is normally
    // back in place when its next one starts.
    _floatAct = cycle({fn(driftAll), delay(kFloatSeconds)});
}

void S_baseSink::stopFloat() {
    // Only the rounds end; a drift under way still carries its item back to where it began.
    _floatAct.stop();
}

void S_baseSink::nodeFloatingAct(int index, Movable& node) {
    ActionHandle& drift = _moveAct[node.id()];
    if (!drift) {
        // Index 1 goes left by 3, index 2 right by 3; both rise 3 to 6.
        const Point offset{index % 2 == 0 ? 3 : -3, RD::number(3, 6)};
        drift = node.line({easing(Ease::SineInOut, moveBy(0.58, offset)),
                           easing(Ease::SineInOut, moveBy(0.58, -offset))});
    }
}

}  // namespace daytrip
