/*
 * Decodes sounds held in memory to 16-bit samples and encodes float samples as MP3, both with
 * libsndfile. The library reaches the bytes through callbacks on a memory file that keeps its own
 * position. A sound is opened on construction, and a failure shows only in valid, which is to be
 * asked before anything is read.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace daytrip {
namespace {

/// Lets libsndfile read `input` or write `output` as it would a file.
struct MemoryFile {
    std::shared_ptr<const std::string> input;
    std::string output;
    sf_count_t position = 0;

    const std::string& bytes() const { return input ? *input : output; }
    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }

    static sf_count_t length(void* self) { return std::ssize(of(self).bytes()); }
    static sf_count_t tell(void* self) { return of(self).position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t from = whence == SEEK_SET   ? 0
                                : whence == SEEK_CUR ? tell(self)
                                                     : length(self);
        // Clamping keeps the position within the bytes, which the string calls in read and write
        // need: they throw when they begin past the end.
        return of(self).position = std::clamp<sf_count_t>(from + offset, 0, length(self));
    }

    static sf_count_t read(void* target, sf_count_t count, void* self) {
        // Near the end fewer bytes are copied, and at the end none, which tells libsndfile that
        // the file is over.
        const auto copied = of(self).bytes().copy(static_cast<char*>(target), count, tell(self));
        of(self).position += static_cast<sf_count_t>(copied);
        return static_cast<sf_count_t>(copied);
    }

    static sf_count_t write(const void* source, sf_count_t count, void* self) {
        // Overwrites what is there and grows past the end: 4 bytes written at position 8 of 10
        // replace the last two and make 12.
        of(self).output.replace(tell(self), count, static_cast<const char*>(source), count);
        of(self).position += count;
        return count;
    }

    // The library keeps the address of this object, so it must stay in place until the handle is
    // closed.
    SNDFILE* open(int mode, SF_INFO& info) {
        SF_VIRTUAL_IO access{length, seek, read, write, tell};
        return sf_open_virtual(&access, mode, &info, this);
    }
};

}  // namespace

struct SoundFile::State {
    MemoryFile memory;
    SF_INFO info{};
    // Declared last and so destroyed first: the handle closes while the memory it reads still
    // exists.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file{nullptr, sf_close};
};

SoundFile::SoundFile(std::shared_ptr<const std::string> bytes) : _state(std::make_unique<State>()) {
    _state->memory.input = std::move(bytes);
    _state->file.reset(_state->memory.open(SFM_READ, _state->info));
}

SoundFile::~SoundFile() = default;

bool SoundFile::valid() const {
    // An unopened file fails first. A length of SF_COUNT_MAX is no usable length either.
    return _state->file && frames() > 0 && frames() < SF_COUNT_MAX && channels() <= 2;
}

int SoundFile::channels() const {
    return _state->info.channels;
}

int SoundFile::rate() const {
    return _state->info.samplerate;
}

std::int64_t SoundFile::frames() const {
    return _state->info.frames;
}

// libsndfile's own conversion wraps round where a loud MP3 decodes to more than full scale.
std::size_t SoundFile::read(std::span<std::int16_t> samples) {
    std::vector<float> exact(samples.size());
    // Counts samples, not frames. A short read shrinks the list, so the rest of the caller's span
    // stays as it was.
    exact.resize(sf_read_float(_state->file.get(), exact.data(), std::ssize(exact)));
    std::ranges::transform(exact, samples.begin(), [](float sample) {
        // A sample of 1.3 becomes 32767 and one of -1.3 becomes -32767.
        return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * 32767);
    });
    return exact.size();
}

void SoundFile::seek(std::int64_t frame) {
    sf_seek(_state->file.get(), frame, SEEK_SET);
}

std::string SoundFile::encodeMp3(std::span<const float> samples, int rate) {
    MemoryFile memory;
    SF_INFO info{
        .samplerate = rate, .channels = 1, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    SNDFILE* file = memory.open(SFM_WRITE, info);
    if (!file) {
        return {};
    }
    const sf_count_t written = sf_write_float(file, samples.data(), std::ssize(samples));
    // Closing lets the encoder write out what it still holds, so the output is complete only
    // afterwards.
    const bool closed = sf_close(file) == 0;
    return closed && written == std::ssize(samples) ? std::move(memory.output) : std::string();
}

}  // namespace daytrip
