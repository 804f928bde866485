#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The arcade cabinet. Its screen shows a miniature of the roller coaster, and a tap on the screen
/// switches it off or on. It holds nothing.
class S_game_machine final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_game_machine";
    /// The miniature's scale while nobody plays.
    static constexpr double kRestScale = 0.12;

    explicit S_game_machine(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override;

    const Point _tvShowPos;  ///< Where the miniature rests in the screen's picture.

private:
    enum Status { On = 1, Off = 2 };

    void creatTvShow();
    void updateStatus();
    void colseScreen();
    void powerOnAni();
    void powerOffAni();
    void playPowerFrames(const Step& frames);
    void playControlSound();

    bool _canTouch = true;
    Ref<Sprite> _tv;
    Ref<Sprite> _powerAni;
    Ref<Item> _tvShow;
};

}  // namespace daytrip::parkadven
