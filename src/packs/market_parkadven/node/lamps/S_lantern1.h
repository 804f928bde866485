#pragma once

#include "packs/market_parkadven/node/lamps/Lantern.h"

namespace daytrip::parkadven {

/// A paper lantern in the top left corner of the park; its tag picks its shape.
class S_lantern1 final : public Lantern {
public:
    static constexpr std::string_view TAG = "S_lantern1";

    explicit S_lantern1(const Params& params);

private:
    std::string lightPicture() const override;
    std::optional<double> twinkleDelay() const override;
    Twinkle twinkle() const override;
    Step warmUp() const override;
};

}  // namespace daytrip::parkadven
