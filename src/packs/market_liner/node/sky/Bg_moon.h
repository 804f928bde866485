#pragma once

#include "packs/common/S_moon.h"

namespace daytrip::liner {

/// The liner's moon. It belongs to the background, so it has no place of its own to save.
class Bg_moon final : public S_moon {
public:
    explicit Bg_moon(const Params& params) : S_moon(params) { _savesPosition = false; }

    void hideEvent() { hide(); }
    void showEvent() { show(); }
};

}  // namespace daytrip::liner
