#pragma once

#include "packs/market_liner/node/SlidingCabinet.h"

namespace daytrip::liner {

/// The locker under the deck, for rings and vests. A tap slides its two doors.
class S_dark_grid final : public SlidingCabinet {
public:
    static constexpr std::string_view TAG = "S_dark_grid";

    explicit S_dark_grid(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;

private:
    void doorEvent(Point world) override;
    Step slideOpen(std::size_t door) const override;
    Step slideShut(std::size_t door) const override;

    void loadBase();
    void loadDoor();
    void loadMask();
    static Point getDoorPos(std::size_t door, bool isOpen);
    static double getDoorZor(std::size_t door);
    void sendToFloor(Movable& node, Point foot);
};

}  // namespace daytrip::liner
