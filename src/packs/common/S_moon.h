#pragma once

#include "packs/common/SkyBody.h"

namespace daytrip {

/// The moon, with its shine and six twinkling stars. A tap brings the day.
class S_moon : public SkyBody {
public:
    static constexpr std::string_view TAG = "S_moon";

    explicit S_moon(const Params& params) : SkyBody(params, true) {}

    void loadOther() override;

protected:
    void showRadiance() override { loadLightPoint(); }
    void removeRadiance() override { lightPointStop(); }

    void loadShine();
    void loadLightPoint();
    void lightPointAction();
    void lightPointStop();

    std::vector<Ref<Sprite>> _lightPoint;
};

}  // namespace daytrip
