#pragma once

#include "engine/audio/SoundHandle.h"
#include "packs/market_liner/node/world/BasePlaceNode.h"
#include "packs/market_liner/node/world/rope.h"

namespace daytrip::liner {

/// The ship as floor 1 shows it. It floats gently, is moored with two ropes, and foams at the
/// stern while it sails.
class S_liner : public BasePlaceNode {
public:
    static constexpr std::string_view TAG = "S_liner";
    static constexpr SoundId kEngineSound{26151005};
    static constexpr SoundId kSeaSound{26151006};

    explicit S_liner(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    const Polygon& getFloorEdgePos() const override;
    bool judgeInLiner(const Node* node) const;

    /// The sound of the sea at both ends.
    void playEffect();
    void stopEffect();

    void setIsMove(bool isMove);
    void startMove(bool direct = false);
    void stopMove();

    void loadRopeTb(RopeType type);
    void setRopeType(RopeType type);
    const std::vector<Ref<rope>>& ropes() const { return _ropeTb; }

    const Point _boardingP1{310, 390};
    const Point _boardingP2{400, 375};
    Ref<Node> _upNode;
    Ref<Node> _downNode;
    Ref<Node> _showNode;  ///< Draws behind what stands on the quay.

protected:
    virtual void startMoveEffect();

private:
    static constexpr double _landColumnUpZ = 2;
    static constexpr double _linerdColumnUpZ = 2;
    static constexpr double _linerdColumnDownZ = -3240;

    void loadUpDownNode();
    void openLinerUpdate();
    void loadBg();
    void loadSpray();
    void loadColoumn();
    void loadUpMask();
    void loadFence();
    void linerFloatAct();
    void stopMoveEffect();
    std::vector<RopeConfig> getRopeConfig();
    void updateRopes();
    void openRopeUpdate();
    void closeRopeUpdate();

    Ref<Sprite> _spray1;
    Ref<Sprite> _spray2;
    std::vector<Ref<rope>> _ropeTb;
    SoundHandle _potSound1;
    SoundHandle _potSound2;
    SoundHandle _moveEfffect;
};

}  // namespace daytrip::liner
