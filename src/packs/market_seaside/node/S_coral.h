#pragma once

#include "engine/scene/Particles.h"
#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// The reef under the sea: seven swaying corals, of which one bubbles each second.
class S_coral final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_coral";

    explicit S_coral(const Params& params);

    void loadOther() override;

private:
    void bubble();

    std::vector<Ref<Sprite>> _decorate;
    std::vector<Ref<Particles>> _paopao;
};

}  // namespace daytrip::seaside
