#pragma once

#include "packs/common/Speaker.h"

namespace daytrip::seaside {

/// The beach speaker. Every tap switches the music.
class S_sound final : public Speaker {
public:
    static constexpr std::string_view TAG = "S_sound";

    explicit S_sound(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
};

}  // namespace daytrip::seaside
