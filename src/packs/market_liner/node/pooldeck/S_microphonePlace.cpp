/*
 * Holds one singer and mixes the voice tracks to match. Whenever a role arrives or is touched,
 * controlVoice() works out the mix anew from the roles held, and the DJ desk calls it too after
 * changing track. The speaker is told in the same step.
 */
#include "packs/market_liner/node/pooldeck/S_microphonePlace.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/deck/S_sound.h"

namespace daytrip::liner {
namespace {
constexpr Size kSize{130, 160};
constexpr Point kSingerSpot{45, 12};
constexpr double kLowReach = 30;
constexpr int kSingingDance = 5;
}  // namespace

S_microphonePlace::S_microphonePlace(const Params& params) : StaticNode(params) {
    _categoryName = "s_microphonePlace";
    _canPlaceRole = true;
}

void S_microphonePlace::loadOther() {
    // The singer is sorted in with those on the floor, behind the microphone.
    contentSize(kSize).z(-10 * (py() + kSingerSpot.y));
    mainLayer()._microphonePlace = this;
}

void S_microphonePlace::initData() {
    // Roles already held at the start never pass through staticJudgeNode(), so their song is
    // started here.
    for (Role* role : heldRoles()) {
        sing(*role);
    }
}

bool S_microphonePlace::staticJudgeNode(Movable& node) {
    const Point foot = dropPoint(node.getBoundingBoxWorld());
    // A second role is refused while one is singing. The foot may be up to 30 below the spot, and
    // any height above it will do.
    if (!node.isRole() || !heldRoles().empty() || foot.x < 0 || foot.x > cw() ||
        foot.y < -kLowReach) {
        return false;
    }
    node.standOn(*this, {.pos = kSingerSpot});
    // Must follow standOn(), because controlVoice() finds the singer among the held roles.
    sing(*node.asRole());
    return true;
}

void S_microphonePlace::sing(Role& role) {
    role.play_FlowerCar_Dance(kSingingDance);
    controlVoice();
}

void S_microphonePlace::roleTouchBegan(Role&) {
    controlVoice();
}

void S_microphonePlace::controlVoice() {
    Main& layer = mainLayer();
    const std::vector<Role*> singers = heldRoles();
    const int voice = singers.empty() ? kNoTrack : singers.front()->_soundIndex;
    // With a singer whose _soundIndex is 3, track 3 fades to 1 and the others below kLinerTrack to
    // 0.
    for (int number = 1; number < kLinerTrack; ++number) {
        sound::voiceFadeTo(layer.track(number), number == voice ? 1 : 0, 0.5);
    }
    if (layer._radio) {
        // The flag is written before the speaker is asked to set its own voice.
        layer._radio->_isSing = !singers.empty();
        layer._radio->controlVoice(true);
    }
}

}  // namespace daytrip::liner
