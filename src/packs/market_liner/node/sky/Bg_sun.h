#pragma once

#include "packs/common/S_sun.h"
#include "packs/market_liner/node/sky/LinerSkyBody.h"

namespace daytrip::liner {

/// The liner's sun. It shows no beam, and its two halos stay in the sky where it arrived.
class Bg_sun final : public LinerSkyBody<S_sun> {
public:
    using LinerSkyBody::LinerSkyBody;

    void hideEvent() { setShown(false); }
    void showEvent() { setShown(true); }

private:
    void showRadiance() override;
    void removeRadiance() override;
    void setShown(bool shown);
};

}  // namespace daytrip::liner
