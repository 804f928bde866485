#pragma once

#include "host/base/S_baseLamp.h"

namespace daytrip::mermaidpark {

/// A street light, model 1 or 2, whose glow twinkles while it is on.
class S_streetlight final : public S_baseLamp {
public:
    static constexpr std::string_view TAG = "S_streetlight";

    explicit S_streetlight(const Params& params);

    void loadLight() override;
    void ceilingLampEffect() override {}
    void lampEvent() override;
    void openLight() override;
    void closeLight() override;

private:
    std::string picture(Status status) const;
    Sprite& glow() const { return *_light.front(); }
    void twinkleAct();

    ActionHandle _lampAct;
};

}  // namespace daytrip::mermaidpark
