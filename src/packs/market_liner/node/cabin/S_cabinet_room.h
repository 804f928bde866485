#pragma once

#include "packs/market_liner/node/Storage.h"

namespace daytrip::liner {

/// The open cabinet by the cabin door: a counter, a shelf and a small cubbyhole beside the hangers.
class S_cabinet_room final : public Storage {
public:
    static constexpr std::string_view TAG = "S_cabinet_room";

    explicit S_cabinet_room(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;

private:
    bool isStowed(const Movable& node) const override;
};

}  // namespace daytrip::liner
