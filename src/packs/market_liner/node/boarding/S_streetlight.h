/*
 * Replaces the base lamp's steps for loading, tapping and switching, so that the lantern shows its
 * own pictures and glow.
 */
#pragma once

#include "host/base/S_baseLamp.h"

namespace daytrip::liner {

/// The lantern on the quay, whose glow breathes.
class S_streetlight final : public S_baseLamp {
public:
    static constexpr std::string_view TAG = "S_streetlight";

    explicit S_streetlight(const Params& params);

    void loadLight() override;
    // Empty, so the base lamp's version does not run.
    void ceilingLampEffect() override {}
    void lampEvent() override;
    void openLight() override;
    void closeLight() override;

private:
    void twinkleAct();
    std::string picture(Status status) const;
};

}  // namespace daytrip::liner
