#pragma once

#include "host/base/S_baseLamp.h"

namespace daytrip::liner {

/// The lamp with three shades over the bed.
class S_lamp_top final : public S_baseLamp {
public:
    static constexpr std::string_view TAG = "S_lamp_top";

    explicit S_lamp_top(const Params& params);

    void loadLight() override;
    void ceilingLampEffect() override;
    void openLight() override;
    void closeLight() override;

private:
    void switchGlows(SoundId sound, const Step& fade);
};

}  // namespace daytrip::liner
