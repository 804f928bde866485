#pragma once

#include "packs/common/SkyBody.h"

namespace daytrip {

/// The sun, with turning rays and a beam. A tap brings the night.
class S_sun : public SkyBody {
public:
    static constexpr std::string_view TAG = "S_sun";

    explicit S_sun(const Params& params) : SkyBody(params, false) {}

    void loadOther() override;
    void enter() override;

protected:
    void showRadiance() override { loadSunshine(); }
    void removeRadiance() override { sunshineRemove(); }

    void backShine();
    void loadSunshine();
    void sunshineRemove();

    Ref<Sprite> _back_shine;
    Ref<Sprite> _shine;
};

}  // namespace daytrip
