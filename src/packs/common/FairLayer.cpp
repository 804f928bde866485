/*
 * Brings a second track of music in and out by what is on the screen. `gameStart` hangs a helper
 * node on the layer, whose cycle runs `followRides` every 0.2 s. That tests the rides in
 * `_judgeFacilityTb` against `_nowSoundIndex` and starts a fade only when the two disagree.
 * Leaving the scene removes the helper first and then saves the drawings.
 */
#include "packs/common/FairLayer.h"

#include <algorithm>

#include "host/Kit.h"
#include "packs/common/Facility.h"

namespace daytrip {
namespace {

constexpr SoundId kAmbience{26133013};
constexpr double kTestSeconds = 0.2;
constexpr double kFadeSeconds = 0.2;

// A null entry counts as not running, and so does a ride whose x is exactly 0 or the screen's
// width.
bool runsOnScreen(const Ref<Facility>& ride) {
    return ride && ride->_isOpen && ride->worldx() > 0 && ride->worldx() < V::w();
}

}  // namespace

void FairLayer::onEnterTransitionFinish() {
    soundEffect::playEffectsfx(kAmbience);
    ParkLayer::onEnterTransitionFinish();
}

void FairLayer::gameStart() {
    ParkLayer::gameStart();
    judgeInscreenFacilities();
}

void FairLayer::onExitTransitionStart() {
    Tool::remove(_emptyForAct);
    saveDraw();
    ParkLayer::onExitTransitionStart();
}

void FairLayer::saveDraw() {
    // The list is swapped out before the loop, so a second call finds nothing left to save.
    for (const Ref<Node>& node : std::exchange(_saveDrawNodes, {})) {
        if (auto* keeper = node ? node->as<DrawingKeeper>() : nullptr) {
            keeper->saveDraw();
        }
    }
}

void FairLayer::loadMultipleMusic(std::string parkTrack, std::string rideTrack) {
    _musicTable = sound::playMultipleMusic({std::move(parkTrack), std::move(rideTrack)});
    _nowSoundIndex = ParkMusic;
}

void FairLayer::judgeInscreenFacilities() {
    _emptyForAct = U::loadNode().to(*this);
    _emptyForAct->cycle({fn([this] { followRides(); }), delay(kTestSeconds)});
}

void FairLayer::followRides() {
    const bool heard = std::ranges::any_of(_judgeFacilityTb, runsOnScreen);
    // `NoMusic` equals neither side, so until `loadMultipleMusic` has set the index nothing fades
    // and `at(1)` is not reached.
    if (_nowSoundIndex == (heard ? ParkMusic : RideMusic)) {
        _nowSoundIndex = heard ? RideMusic : ParkMusic;
        sound::voiceFadeTo(_musicTable.at(1), heard ? 1 : 0, kFadeSeconds);
    }
}

}  // namespace daytrip
