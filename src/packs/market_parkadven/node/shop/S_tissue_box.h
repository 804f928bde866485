#pragma once

#include "host/base/Furniture.h"
#include "host/item/Partners.h"

namespace daytrip::parkadven {

/// A box from which the next tissue pops up whenever one is pulled out.
class S_tissue_box final : public Furniture, public PaperDispenser {
public:
    static constexpr std::string_view TAG = "S_tissue_box";

    using Furniture::Furniture;

    void initData() override { refill(); }
    void drawPaper(DynamicNode& paper) override;

private:
    void refill();
};

}  // namespace daytrip::parkadven
