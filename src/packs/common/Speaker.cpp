/*
 * Switches a loudspeaker, its track of music and its show of pulse and notes together. `openSound`
 * and `stopSound` both set the status, fade the track and then start or stop the show. The status
 * is written as a param when the scene is left, and the constructor reads it from there.
 */
#include "packs/common/Speaker.h"

#include "host/Kit.h"

namespace daytrip {
namespace {
constexpr SoundId kLiftClick{26101003};
constexpr SoundId kLandingClick{26102042};
constexpr Point kNotesAt{30, 40};
constexpr int kNoteKinds = 3;
constexpr double kFadeSeconds = 0.5;
}  // namespace

void MusicShow::start(Node& speaker, double size, Point notesAt) {
    _soundAct.stop();
    _soundAct = speaker.cycle({squashSteps({{1.05, 0.95}, {1, 1.05}}, size, 0.2)});
    loadParticle(speaker, notesAt);
}

void MusicShow::loadParticle(Node& speaker, Point notesAt) {
    for (const Ref<Particles>& notes : _particles) {
        notes->resetSystem();
    }
    // The first start makes kinds 1 to 3. Later the count begins at 4, so nothing is made and the
    // emitters reset above are used again.
    for (auto kind = std::ssize(_particles) + 1; kind <= kNoteKinds; ++kind) {
        Particles& notes = Tool::createParticle("yueqilz", speaker, false).z(50).p(notesAt);
        // Kind 1 keeps the texture that the effect brings along.
        if (kind > 1) {
            notes.setTexture(fmt::format("particles/note/{}.png", kind));
        }
        _particles.emplace_back(notes);
    }
}

void MusicShow::stop(Node& speaker, double size) {
    if (_soundAct) {
        _soundAct.stop();
        // A pulse can be stopped halfway through a squash, so the resting scale is put back.
        speaker.scale(size);
    }
    for (const Ref<Particles>& notes : _particles) {
        notes->stopSystem();
    }
}

Speaker::Speaker(const Params& params, int track) : StaticNode(params), _track(track) {
    _categoryName = "s_sound";
    _status = params["status"].integerIn(Off, On, On);
}

void Speaker::openSound() {
    // The status comes first because `controlVoice` also looks at `_status`.
    changeStatus(On);
    controlVoice(true);
    _show.start(*this, _size, kNotesAt);
}

void Speaker::stopSound() {
    changeStatus(Off);
    controlVoice(false);
    _show.stop(*this, _size);
}

void Speaker::showStatus() {
    _status == On ? openSound() : stopSound();
}

void Speaker::toggle() {
    _status == On ? stopSound() : openSound();
}

void Speaker::controlVoice(bool isOpen) {
    const std::vector<SoundHandle>& tracks = MivoTool::mainLayer()._musicTable;
    // Track 1 is entry 0. A number beyond the table is passed over, which also covers a place
    // whose music is not loaded.
    if (_track <= std::ssize(tracks)) {
        const bool heard = isOpen && _status == On && !_isSing;
        sound::voiceFadeTo(tracks[_track - 1], heard ? 1 : 0, kFadeSeconds);
    }
}

void Speaker::playClickSound(int kind, double) {
    if (kind == 1 || kind == 3) {
        soundEffect::playEffectsfx(kind == 1 ? kLiftClick : kLandingClick);
    }
}

void Speaker::onExitTransitionStart() {
    saveParam("status", _status);
}

}  // namespace daytrip
