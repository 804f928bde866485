#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

class S_fountain_column;
class S_fountain_outlet;

/// The wishing fountain's pool. A tap on its statue starts or stops the water, a coin thrown in
/// starts it too, and a role can paddle on either side.
class S_fountain final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_fountain";

    explicit S_fountain(const Params& params);

    void onRender() override;
    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override { onTouchBegan2(touch, false); }
    void onTouchBegan2(const Touch& touch, bool fromStatue);
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;

    /// False from the tap that shuts the water off until it is started again.
    bool _canFountainAct = true;

private:
    std::vector<S_fountain_column*> columns() const;
    bool isPlaying() const;
    void startWater();
    void stopWater();
    void endSpraySound();
    bool takeRole(Role& role, double x);
    void takeCoin(Movable& coin, double x);
    void splash(double x);

    std::vector<Ref<S_fountain_outlet>> _outlets;
    SoundHandle _spraySound;
};

}  // namespace daytrip::parkcomplex
