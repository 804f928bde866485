#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/base/S_baseDrawBoard.h"

namespace daytrip::liner {

/// The fogged mirror. It squeaks for as long as the wiping finger moves.
class S_mirror final : public S_baseDrawBoard {
public:
    static constexpr std::string_view TAG = "S_mirror";

    explicit S_mirror(const Params& params);

    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;

private:
    void startWork();
    void checkSound();
    void stopWorkAction();

    Point _touchPos;
    Point _lastTouchPos;
    SoundHandle _workSound;
    ActionHandle _soundAction;
};

}  // namespace daytrip::liner
