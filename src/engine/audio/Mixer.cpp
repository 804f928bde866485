/*
 * Plays effects and looping music through OpenAL, to the speakers or into a buffer that the caller
 * asks for. An effect is decoded whole into a buffer that its voices share, while music is decoded
 * piece by piece into a queue that feed must keep topped up. Voices are made first, then cued if
 * need be, and started together. All calls rely on the context that open makes current, so voices
 * must go before the mixer.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

#include "engine/audio/QuietConsole.h"
#include "engine/audio/SoundFile.h"

namespace daytrip {
namespace {

/// Together they bridge the pause in which a scene is built.
constexpr int kStreamBuffers = 20;
constexpr double kStreamBufferSeconds = 0.1;

void fill(ALuint buffer, const SoundFile& file, std::span<const std::int16_t> samples) {
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(samples.size_bytes()), file.rate());
}

int property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

Voice::Voice(unsigned source) : _source(source) {}

Voice::~Voice() {
    // The source goes first, because OpenAL does not delete buffers that a source still holds. An
    // effect's buffer stays, as it belongs to the mixer.
    alDeleteSources(1, &_source);
    alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
}

void Voice::setGain(double gain) {
    alSourcef(_source, AL_GAIN, static_cast<float>(gain));
}

void Voice::pause() {
    alSourcePause(_source);
}

void Voice::cue(double seconds) {
    // Rewinding leaves the source in its initial state, not stopped, so feed does not take a
    // freshly cued stream for one that has run dry.
    alSourceRewind(_source);
    if (!_stream) {
        alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(seconds));
        return;
    }
    // Detaching releases the whole queue, so that each buffer can be filled anew.
    alSourcei(_source, AL_BUFFER, 0);
    // A position past the end wraps round as the loop does: 12 s into a 10 s track is 2 s. The
    // track must have at least one frame.
    _stream->seek(std::llround(seconds * _stream->rate()) % _stream->frames());
    for (const unsigned buffer : _streamBuffers) {
        queue(buffer);
    }
}

bool Voice::feed() {
    if (!_stream) {
        return true;
    }
    // OpenAL stops a source by itself once its queue is played out, here after about 2 s without
    // feeding. Queueing more would not set it going again.
    if (property(_source, AL_SOURCE_STATE) == AL_STOPPED) {
        return false;
    }
    for (int spent = property(_source, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        queue(buffer);
    }
    return true;
}

// Fills one buffer from the stream's present position and appends it to the queue. At 44100 frames
// a second that is 4410 frames, or 8820 samples in stereo.
void Voice::queue(unsigned buffer) {
    const auto frames = static_cast<std::size_t>(kStreamBufferSeconds * _stream->rate());
    std::vector<std::int16_t> samples(frames * _stream->channels());
    std::size_t filled = _stream->read(samples);
    // At the end of the track the rest comes from its beginning, so the loop has no gap; a very
    // short track may go round several times.
    while (filled < samples.size()) {
        _stream->seek(0);
        const std::size_t more = _stream->read(std::span(samples).subspan(filled));
        // A stream that yields nothing even from its beginning would keep this loop going forever;
        // the rest of the buffer stays silent.
        if (more == 0) {
            break;
        }
        filled += more;
    }
    fill(buffer, *_stream, samples);
    alSourceQueueBuffers(_source, 1, &buffer);
}

struct Mixer::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    // Either pointer may be null when opening failed halfway. The context is released before it is
    // destroyed, and the device is closed last.
    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }
};

Mixer::Mixer(std::unique_ptr<Device> device) : _device(std::move(device)) {}

Mixer::~Mixer() {
    // Runs before the device member is destroyed, while the context that these buffers need still
    // exists.
    for (const auto& [name, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

std::unique_ptr<Mixer> Mixer::openDevice() {
    const QuietConsole quiet;
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    return open(std::move(device), {});
}

std::unique_ptr<Mixer> Mixer::openLoopback(int rate) {
    const QuietConsole quiet;
    auto device = std::make_unique<Device>();
    device->device = alcLoopbackOpenDeviceSOFT(nullptr);
    return open(std::move(device), {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

// Takes a device that may have failed to open. On each early return the Device destructor cleans
// up what was opened so far.
std::unique_ptr<Mixer> Mixer::open(std::unique_ptr<Device> device, std::vector<int> settings) {
    if (!device->device) {
        return nullptr;
    }
    // The settings are pairs of name and value, and the closing 0 ends the list.
    settings.insert(settings.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    device->context = alcCreateContext(device->device, settings.data());
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
}

unsigned Mixer::load(const std::string& name, const Bytes& bytes) {
    // A known name gives its buffer back without a look at the bytes, so a name must stand for the
    // same sound throughout.
    const auto [entry, isNew] = _buffers.try_emplace(name, 0);
    if (isNew) {
        SoundFile file(bytes);
        std::vector<std::int16_t> samples(file.frames() * file.channels());
        file.read(samples);
        alGenBuffers(1, &entry->second);
        fill(entry->second, file, samples);
    }
    return entry->second;
}

std::unique_ptr<Voice> Mixer::newVoice() {
    ALuint source = 0;
    alGenSources(1, &source);
    return std::unique_ptr<Voice>(source == 0 ? nullptr : new Voice(source));
}

std::unique_ptr<Voice> Mixer::effect(const std::string& name, const Bytes& bytes, bool loop) {
    auto voice = newVoice();
    if (voice) {
        alSourcei(voice->_source, AL_BUFFER, static_cast<ALint>(load(name, bytes)));
        alSourcei(voice->_source, AL_LOOPING, loop);
    }
    return voice;
}

std::unique_ptr<Voice> Mixer::loopingStream(const Bytes& bytes) {
    auto voice = newVoice();
    if (voice) {
        // The stream and its buffers must exist before cue, which fills all of them. Having a
        // stream is also what sends cue and feed down the streaming path; looping is done in
        // queue, not by the source.
        voice->_stream = std::make_unique<SoundFile>(bytes);
        voice->_streamBuffers.resize(kStreamBuffers);
        alGenBuffers(kStreamBuffers, voice->_streamBuffers.data());
        voice->cue(0);
    }
    return voice;
}

void Mixer::start(std::span<Voice* const> voices) {
    std::vector<ALuint> sources;
    for (const Voice* voice : voices) {
        sources.push_back(voice->_source);
    }
    alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
}

void Mixer::render(std::span<float> samples) {
    // OpenAL counts frames, not samples: 882 floats are 441 stereo frames.
    alcRenderSamplesSOFT(_device->device, samples.data(), static_cast<int>(samples.size() / 2));
}

}  // namespace daytrip
