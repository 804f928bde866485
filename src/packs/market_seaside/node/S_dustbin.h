#pragma once

#include "host/base/S_baseDustbin.h"

namespace daytrip::seaside {

/// The beach bin. It swallows any loose item but a swimming ring.
class S_dustbin final : public S_baseDustbin {
public:
    static constexpr std::string_view TAG = "S_dustbin";

    explicit S_dustbin(const Params& params);

    void loadOther() override;
    void drop(Movable& node) override;

private:
    bool canSwallow(const Movable& node) const override;
};

}  // namespace daytrip::seaside
