#pragma once

#include <array>

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

class ScoreDigits;

/// The fishing machine. Fish peek out of its holes, a tap opens the game, and the score pays out
/// four props, each only once, and after them toys.
class S_fishing_machine final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_fishing_machine";

    explicit S_fishing_machine(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override;

    /// Shows the score of a game that has ended, and drops a reward for every ten begun.
    void createFishToy(int score);
    /// How many props are still to be won.
    int proptblNum() const;

private:
    struct Hole {
        Ref<Sprite> upperLip;
        Ref<Sprite> lowerLip;
        Ref<Sprite> fish;
    };

    void loadHoles();
    void fishoutAction(const Hole& hole);
    void loadScore();
    void setScore();
    void payOut(int count);
    /// Gives one of the props that are left as the `i`th reward of a game.
    void loadProp(int i);
    Movable& loadProp1();
    Movable& loadProp2();
    Movable& loadProp3();
    Movable& loadProp4();
    Movable& loadToy();
    Movable& loadReward(std::string_view type, Params params);
    void saveProptbl();

    std::array<bool, 4> _proptbl{};  ///< Which props have been given.
    std::vector<int> _toytbl;        ///< The toys that are yet to come in this round.
    int _score = 0;
    Ref<Sprite> _scorePanel;
    Ref<ScoreDigits> _digits;
};

}  // namespace daytrip::parkwater
