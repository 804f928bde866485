#pragma once

#include <memory>
#include <optional>
#include <string>

namespace daytrip {

class Microphone;

/// Where a recording goes, and how the voice in it is changed.
struct Recording {
    std::string path;  ///< An absolute path; its folders are made.
    double tempo = 0;  ///< Per cent faster at the same pitch.
    double pitch = 0;  ///< Semitones higher at the same speed.
    double rate = 0;   ///< Per cent faster and higher.
};

/// The device behind `NV`. All of it is local: the advert is only a state, and draws nothing.
class Bridge {
public:
    /// `allowMicrophone` stands for the device's permission: without it nothing is ever opened.
    explicit Bridge(bool allowMicrophone = false);
    Bridge(bool allowMicrophone, std::unique_ptr<Microphone> microphone);
    ~Bridge();

    void addAd() { _advert = true; }
    void removeAd() { _advert = false; }
    bool advert() const { return _advert; }

    bool canRecord() const;
    /// Ends a running recording first. Does nothing when the microphone cannot be had.
    void startRecord(const Recording& recording);
    /// Closes the microphone and writes the MP3 file; false when none was written.
    bool stopRecord();
    bool isRecording() const { return _recording.has_value(); }

    /// Writes the text to the device's log.
    void reportScriptError(const std::string& text) const;

private:
    std::unique_ptr<Microphone> _microphone;  ///< Null without the permission.
    std::optional<Recording> _recording;
    bool _advert = false;
};

}  // namespace daytrip
