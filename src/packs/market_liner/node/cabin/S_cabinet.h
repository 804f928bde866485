#pragma once

#include "packs/market_liner/node/Storage.h"

namespace daytrip::liner {

/// The wardrobe, with two shelves.
class S_cabinet final : public Storage {
public:
    static constexpr std::string_view TAG = "S_cabinet";

    explicit S_cabinet(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::liner
