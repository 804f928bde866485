#pragma once

#include "packs/market_parkwater/node/bath/Cubicle.h"

namespace daytrip::parkwater {

/// The shower cubicle. Roles and small things stand on its floor, in a puddle while the water runs.
class S_showerroom final : public Cubicle {
public:
    static constexpr std::string_view TAG = "S_showerroom";

    explicit S_showerroom(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;

    void showWater();
    void hideWater();

private:
    Ref<Sprite> _water;
};

}  // namespace daytrip::parkwater
