#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The glass lift to the observation deck. A tap takes the view up, and one on the door at the top
/// takes it down again. Whatever is dropped into the lift or on that door rides along.
class S_observation_deck final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_observation_deck";

    explicit S_observation_deck(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchEnded2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;

private:
    void travel();
    void arrive();
    void letRidersOut();

    Ref<Node> _platform;
    bool _isUp = false;  ///< Where the view is, or is going.
    ActionHandle _travelAct;
    double _deckMinX = 0;  ///< The world's left limit, which the lift borrows while it is up.
};

}  // namespace daytrip::liner
