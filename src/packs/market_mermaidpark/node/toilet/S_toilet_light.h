#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

/// The tube light on the booth. A tap switches it; every visit finds it lit.
class S_toilet_light final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_toilet_light";

    explicit S_toilet_light(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch&) override { bright(); }

private:
    enum State { Lit = 1, Dark = 2 };

    void bright();
    void switchLight();

    State _state = Lit;
    Ref<Sprite> _lightNode;
};

}  // namespace daytrip::mermaidpark
