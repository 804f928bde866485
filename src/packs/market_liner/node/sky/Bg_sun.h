#pragma once

#include "packs/common/S_sun.h"

namespace daytrip::liner {

/// The liner's sun. It shows no beam, and its two halos stay in the sky where it arrived.
class Bg_sun final : public S_sun {
public:
    explicit Bg_sun(const Params& params);

    void hideEvent() { setShown(false); }
    void showEvent() { setShown(true); }

private:
    void showRadiance() override;
    void removeRadiance() override;
    void setShown(bool shown);
};

}  // namespace daytrip::liner
