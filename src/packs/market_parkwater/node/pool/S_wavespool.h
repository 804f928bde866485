#pragma once

#include <map>

#include "engine/audio/SoundHandle.h"
#include "engine/scene/Particles.h"
#include "host/base/S_base_ctr.h"

namespace daytrip::parkwater {

/// The wave pool. While it is on, a big wave sweeps the floats to its front and tosses them there,
/// and whoever stands on a surfboard surfs. It runs until its controller stops it.
class S_wavespool final : public StaticNode, public Ride {
public:
    static constexpr std::string_view TAG = "S_wavespool";

    explicit S_wavespool(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;
    void onExitTransitionStart() override;

    void turnOn() override { turnOn(false); }
    void turnOff() override;
    void changeSpeed() override { changeSpeed(false); }
    // With `init`, the strength of the waves is not announced by its sound.
    void turnOn(bool init);
    void changeSpeed(bool init);

    /// Freezes the crests and the splashing without switching off, as the park is being left.
    void stopWaveActions();

    Ref<Sprite> _wavefront;
    Ref<Sprite> _waveback_1;

private:
    enum Status { Off = 1, Running = 2 };

    /// How the floats rock: by `offset` each way, leaning back by `angle`.
    struct Sway {
        Point offset{3, 0};
        double angle = 0;
        double seconds = 0.25;
    };

    /// What the water is doing to one float.
    struct Float {
        bool isPushed = false;
        bool isOnWavefront = false;
        bool isSwaying = false;
    };

    void loadWaves();
    void showWaves(bool running);
    void playChangeWaveSound(bool init);
    void wavesAction();
    void waterloggingAct();
    void stopWaterloggingAct() { _waterloggingAct.stop(); }
    void nodesMoveToWavefront();
    void nodeMoveToWavefront(Movable& node);
    void reachWavefront(Movable& node);
    void startSway(Node& node);
    void surfingAction(Node& node);
    static void setSurfing(Movable& node, bool surfing);

    int _wavesLevel = 1;
    Sway _sway;
    std::map<std::uint64_t, Float> _floats;  ///< By node id.
    bool _isPlayChangeWaveSound = false;
    Ref<Sprite> _watermask1;
    Ref<Sprite> _watermask2;
    Ref<Sprite> _waveback;
    Ref<Sprite> _wavebottom;
    Ref<Particles> _waterPartice;
    Ref<Particles> _waterPartice2;
    SoundHandle _wavesSound;
    ActionHandle _waterloggingAct;
};

}  // namespace daytrip::parkwater
