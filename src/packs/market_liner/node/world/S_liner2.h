#pragma once

#include "packs/market_liner/node/world/S_liner.h"

namespace daytrip::liner {

/// The ship as floor 2 shows it: the pool deck, the glass lift with its running arrows, the cabin
/// and the bathroom.
class S_liner2 final : public S_liner {
public:
    static constexpr std::string_view TAG = "S_liner2";

    explicit S_liner2(const Params& params);

    void loadOther() override;
    const Polygon& getFloorEdgePos() const override;

private:
    void startMoveEffect() override;
    void loadLiner();
    void loadLamps();
    void loadObservationDeck();
    /// Answers the lowest piece.
    Node& loadLiftStack(int stack, Point base, double depth);
    void lightGuide(Node& panel);
    void loadDoor();
    void loadShadow();

    SoundHandle _seaEfffect;
    SoundHandle _linerEfffect;
};

}  // namespace daytrip::liner
