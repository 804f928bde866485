#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

class S_microphone;

/// The shell stage. Roles dropped on it dance, and it glitters while any spotlight is lit.
class S_stage final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_stage";

    explicit S_stage(const Params& params);

    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    Rect dropArea() const override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    void danceEvent(Movable& node, Point point);
    /// One spotlight more is lit, or one fewer.
    void openLight();
    void closeLight();
    /// Switches between the normal pace and disco.
    void changeFast();
    bool isFast() const { return _isFast == 1; }
    /// Confetti, for a stage that does not glitter already, and its end.
    void loadAirParticle();
    void removeAirParticle();
    /// A burst of notes.
    void showParticle();
    /// Pulses or calms the speakers.
    void openSound(bool isOpen);

    std::vector<Ref<Item>> _soundTab;
    Ref<S_microphone> _microphone;

private:
    Item& platform() const { return *itemAround(getParent()); }
    void setLightNum(int count);
    void loadParticle();
    void removeParticle() { _particle.remove(); }
    void changeRhythm();

    int _isFast;
    int _lightNum;
    Ref<Node> _particle;
};

/// The stage that one of its fittings stands on.
S_stage& stageOf(const Node& fitting);

}  // namespace daytrip::mermaidpark
