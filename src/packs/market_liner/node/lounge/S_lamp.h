#pragma once

#include "host/base/S_baseLamp.h"

namespace daytrip::liner {

/// A lamp of floor 1, by its tag: the chandelier (1), a row of pendants (2), the string of lights
/// on the bow (3) or a wall lamp (4, 5).
class S_lamp final : public S_baseLamp {
public:
    static constexpr std::string_view TAG = "S_lamp";

    explicit S_lamp(const Params& params);

    bool canBeTouch(Point world) const override;
    void loadLight() override;
    void ceilingLampEffect() override;
    void openLight() override;
    void closeLight() override;

private:
    std::string pictureFor(Status status) const;

    Polygon _touchArea;  ///< The whole box counts when this is empty.
};

}  // namespace daytrip::liner
