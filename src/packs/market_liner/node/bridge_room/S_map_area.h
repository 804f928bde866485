#pragma once

#include "packs/market_liner/node/SlidingCabinet.h"

namespace daytrip::liner {

/// The chart cabinet. A tap slides the chart up and shows a nook with a shelf and a target.
class S_map_area final : public SlidingCabinet {
public:
    static constexpr std::string_view TAG = "S_map_area_door";

    explicit S_map_area(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;

private:
    void doorEvent(Point world) override;
    Step slideOpen(std::size_t door) const override;
    Step slideShut(std::size_t door) const override;
    bool isStowed(const Movable& /*node*/) const override { return false; }

    static Point getDoorPos(bool isOpen);
};

}  // namespace daytrip::liner
