#pragma once

#include "packs/market_liner/node/Storage.h"

namespace daytrip::liner {

/// A bedside table with a top and a cubbyhole.
class S_bedside_table final : public Storage {
public:
    static constexpr std::string_view TAG = "S_bedside_table";

    explicit S_bedside_table(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
    Rect dropArea() const override;

private:
    /// What stood here before this visit still takes drops.
    bool isStowed(const Movable& /*node*/) const override { return false; }
};

}  // namespace daytrip::liner
