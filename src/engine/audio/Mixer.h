#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace daytrip {

class SoundFile;

/// One sound in the mix, silent until started and gone when destroyed.
class Voice {
public:
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void setGain(double gain);
    void pause();
    /// Stops it and makes it ready to start at that play position.
    void cue(double seconds);
    /// Tops a stream up. False when it has run dry and must be cued and started again.
    bool feed();

private:
    friend class Mixer;
    explicit Voice(unsigned source);
    void queue(unsigned buffer);

    unsigned _source;
    std::unique_ptr<SoundFile> _stream;
    std::vector<unsigned> _streamBuffers;
};

/// What `Audio` is heard through: OpenAL, with its limiter keeping the mix from clipping.
/// A process has one Mixer at a time, and it outlives its voices.
class Mixer {
public:
    using Bytes = std::shared_ptr<const std::string>;

    /// These answer null when there is no such output.
    static std::unique_ptr<Mixer> openDevice();
    static std::unique_ptr<Mixer> openLoopback(int rate);
    ~Mixer();

    /// Decodes an effect, once for each name.
    unsigned load(const std::string& name, const Bytes& bytes);
    /// These answer null when all voices are taken.
    std::unique_ptr<Voice> effect(const std::string& name, const Bytes& bytes, bool loop);
    std::unique_ptr<Voice> loopingStream(const Bytes& bytes);

    /// Starts or resumes the voices on the very same sample.
    static void start(std::span<Voice* const> voices);
    /// Mixes the next stereo frames of a loopback.
    void render(std::span<float> samples);

private:
    struct Device;
    explicit Mixer(std::unique_ptr<Device> device);
    static std::unique_ptr<Mixer> open(std::unique_ptr<Device> device, std::vector<int> settings);
    static std::unique_ptr<Voice> newVoice();

    std::unique_ptr<Device> _device;
    std::map<std::string, unsigned> _buffers;
};

}  // namespace daytrip
