#pragma once

#include "packs/market_liner/node/world/BasePlaceNode.h"

namespace daytrip::liner {

/// The harbour's quay, with its tree, its grass and the water that laps its wall.
class S_land final : public BasePlaceNode {
public:
    static constexpr std::string_view TAG = "S_land";

    explicit S_land(const Params& params);

    void onRender() override;
    void loadOther() override;
    const Polygon& getFloorEdgePos() const override;

    Ref<Node> _showNode;  ///< Draws behind the ship.

private:
    void loadGrass();
    void loadTree();
    void loadBridgeMask();
    void loadFence();
    void loadShowNode();
    void loadPortSeaMask();
    Sprite& loadPortSea(std::string_view path);
};

}  // namespace daytrip::liner
