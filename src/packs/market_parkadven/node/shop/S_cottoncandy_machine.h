#pragma once

#include "engine/scene/Particles.h"
#include "host/item/Partners.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The cotton-candy machine. At a tap, or for a stick that is dropped on it, it shakes and steams
/// while a stick circles inside and grows a candy, which then drops out.
class S_cottoncandy_machine final : public StaticNode, public CandySpinner {
public:
    static constexpr std::string_view TAG = "S_cottoncandy_machine";

    explicit S_cottoncandy_machine(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch&) override { makeCottonCandy(nullptr); }

    void makeCottonCandy(DynamicNode* stick) override;

private:
    void createStickNode(int stickTag);
    void makeCottonCandyProcess(Point startPos);
    void growCandy(int candyTag);
    void makeFinish(int candyTag);
    void createCottonCandy(Point pos, int candyTag) const;
    static void addChangePar(Node& node);
    void switchOn();
    void switchOff();
    void workAction();
    void openSteamPar();
    void closeSteamPar();

    Ref<Sprite> _body;
    Ref<Sprite> _stickNode;
    Ref<Particles> _steamPar;
    ActionHandle _workAct;
    int _lastRandomNum = 0;
    int _stickTag = 2;
    bool _isSteamPar = false;
    bool _canTouch = true;
};

}  // namespace daytrip::parkadven
