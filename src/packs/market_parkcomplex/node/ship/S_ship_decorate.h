#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

/// The flowers over the pirate ship (tag 1), or the two legs it hangs from (tag 2), between which
/// a dropped thing lands on the floor behind the ship.
class S_ship_decorate final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_ship_decorate";

    explicit S_ship_decorate(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;

private:
    enum Variant { Flowers = 1, Rails = 2 };

    Ref<Sprite> _head;
};

}  // namespace daytrip::parkcomplex
