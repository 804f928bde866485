/*
 * Steps the desk through its tracks and silence, and keeps music, voices and records in line with
 * _status. A tap changes the status and then calls play(), which brings everything else up to date
 * from it. Other nodes find the desk through the main layer and ask isActiveMusic().
 */
#include "packs/market_liner/node/pooldeck/S_dj_unit.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/deck/S_sound.h"
#include "packs/market_liner/node/pooldeck/S_microphonePlace.h"
#include "packs/market_liner/node/pooldeck/Tap.h"

namespace daytrip::liner {
namespace {
constexpr int kTracks = kLastDjTrack - kFirstDjTrack + 1;
constexpr Point kTurntables[] = {{100, 96}, {380, 96}};
}  // namespace

S_dj_unit::S_dj_unit(const Params& params) : StaticNode(params) {
    _categoryName = "s_dj_unit";
    _imgName = "liner/2/static/dj_unit/1.png";
    _ignoreDetect = true;
    _status = params["status"].integerIn(kSilent, kTracks, kSilent);
}

void S_dj_unit::loadOther() {
    mainLayer()._diUnit = this;
    for (Point middle : kTurntables) {
        // The record turns inside a flattened holder, so that it seems to lie on the desk.
        Node& turntable = U::loadNode().to(*this).p(middle).scale(1.1, 0.36);
        _records.emplace_back(D::img("liner/2/static/dj_unit/record.png").to(turntable));
    }
}

void S_dj_unit::initData() {
    // Calls play() and not nextTrack(), so a desk that starts out playing keeps its track and
    // leaves the speaker, lights and sprayers alone.
    if (isActiveMusic()) {
        play();
    }
}

void S_dj_unit::onTouchEnded2(const Touch& touch) {
    StaticNode::onTouchEnded2(touch);
    if (wasTap(touch) && tapSquash(kTapBounce, sfx::kButton)) {
        nextTrack();
    }
}

void S_dj_unit::nextTrack() {
    Main& layer = mainLayer();
    // Silence counts as one more state: from the last track, kTracks, the sum is kTracks + 1 and
    // wraps to 0.
    setNodeStatus((_status + 1) % (kTracks + 1));
    if (isActiveMusic()) {
        if (layer._radio) {
            layer._radio->stopSound();
        }
        layer.openLight();
        layer.openSprays();
    }
    play();
}

void S_dj_unit::play() {
    Main& layer = mainLayer();
    // Status 1 gives kFirstDjTrack and status kTracks gives kLastDjTrack.
    layer.changeMultipleBgm(isActiveMusic() ? kFirstDjTrack + _status - 1 : kNoTrack);
    if (layer._microphonePlace) {
        layer._microphonePlace->controlVoice();
    }
    for (const auto& record : _records) {
        // The old spin has to go first, or each new track would add another one and the record
        // would turn ever faster.
        record->stopAllActions();
        if (isActiveMusic()) {
            record->cycle({rotateBy(1.5, 360)});
        }
    }
}

}  // namespace daytrip::liner
