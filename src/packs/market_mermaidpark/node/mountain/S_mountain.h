#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/item/Partners.h"
#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

class S_groove;
class S_stoneDoor;

/// The puzzle mountain: a waterfall, three slots, a ledge and a cave behind a stone door. When all
/// three slots are lit the door opens, and the puzzle stays solved.
class S_mountain final : public StaticNode, public TreasureCave {
public:
    static constexpr std::string_view TAG = "S_mountain";

    explicit S_mountain(const Params& params);

    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;
    void keepTreasure(TreasureBox& box) override;

    /// Counts a piece that has lit its slot; the third one solves the puzzle.
    void addActiveNode(Movable& piece);
    /// The mountain shakes while its door grinds upwards.
    void openDoorFeedback();
    void stopFeedback();
    /// True from the end of the door's first opening.
    bool isSolved() const { return _isActive == Solved; }
    /// The chest, if it stands in the cave.
    TreasureBox* boxInCave() const;

    std::vector<Ref<Movable>> _activeNode;
    std::vector<Ref<S_groove>> _grooveTab;
    Ref<S_stoneDoor> _stoneDoor;

private:
    enum Puzzle { Unsolved = 1, Solved = 2 };

    void loadWaterfall();
    void waterfallSound();
    void solveIfComplete();
    void openDoor();
    void vanish(S_groove& slot, bool withSound);
    bool placeToMountain(Movable& node);

    Puzzle _isActive;
    bool _isReady = false;  ///< The slots and the door have registered.
    Ref<TreasureBox> _box;
    ActionHandle _feedbackAct;
    SoundHandle _soundEffect;
};

}  // namespace daytrip::mermaidpark
