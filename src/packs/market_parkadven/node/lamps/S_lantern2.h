#pragma once

#include "packs/market_parkadven/node/lamps/Lantern.h"

namespace daytrip::parkadven {

/// A string of stars in the top right corner of the park; its tag picks its colour.
class S_lantern2 final : public Lantern {
public:
    static constexpr std::string_view TAG = "S_lantern2";

    explicit S_lantern2(const Params& params);

private:
    std::string lightPicture() const override;
    std::optional<double> twinkleDelay() const override;
    Twinkle twinkle() const override;
    Step warmUp() const override;
};

}  // namespace daytrip::parkadven
