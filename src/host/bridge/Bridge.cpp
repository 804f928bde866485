/*
 * Records from the microphone and writes the changed voice as an MP3 file. `startRecord` keeps the
 * order in `_recording`, which also marks a recording as running; `stopRecord` takes it out,
 * changes the sound and encodes it. Without permission `_microphone` is null, and recording
 * quietly does nothing.
 */
#include "host/bridge/Bridge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/Microphone.h"
#include "engine/audio/SoundFile.h"
#include "engine/base/Error.h"
#include "engine/files/Files.h"

namespace daytrip {
namespace {

constexpr double kLargestChange = 4;

double limited(double factor) {
    return std::clamp(factor, 1 / kLargestChange, kLargestChange);
}

}  // namespace

Bridge::Bridge(bool allowMicrophone) : Bridge(allowMicrophone, Microphone::ofDevice()) {}

Bridge::Bridge(bool allowMicrophone, std::unique_ptr<Microphone> microphone)
    : _microphone(allowMicrophone ? std::move(microphone) : nullptr) {}

Bridge::~Bridge() = default;

bool Bridge::canRecord() const {
    return _microphone && _microphone->available();
}

void Bridge::startRecord(const Recording& recording) {
    stopRecord();
    // `_recording` is set only once the microphone has started, so `stopRecord` may use
    // `_microphone` whenever it finds one.
    if (_microphone && _microphone->start()) {
        _recording = recording;
    }
}

bool Bridge::stopRecord() {
    // Cleared first, so that no recording counts as running even if a later step fails.
    const std::optional<Recording> recording = std::exchange(_recording, std::nullopt);
    const std::vector<float> heard = recording ? _microphone->stop() : std::vector<float>();
    if (heard.empty()) {
        return false;
    }
    // `rate` acts on both factors. With rate 20, tempo 50 and pitch 12, speed is 1.2 * 1.5 = 1.8
    // and pitch is 1.2 * 2 = 2.4. Each is then held between 0.25 and 4.
    const double rate = 1 + recording->rate / 100;
    const double speed = limited(rate * (1 + recording->tempo / 100));
    const double pitch = limited(rate * std::exp2(recording->pitch / 12));
    const std::string mp3 =
        SoundFile::encodeMp3(changeVoice(heard, speed, pitch), Microphone::kRate);
    if (mp3.empty() || !Files::writeAtomically(recording->path, mp3)) {
        logLine("The recording cannot be written to " + recording->path);
        return false;
    }
    return true;
}

void Bridge::reportScriptError(const std::string& text) const {
    logLine("Script error: " + text);
}

}  // namespace daytrip
