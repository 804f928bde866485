#pragma once

#include "host/base/S_slot_machine.h"
#include "packs/market_parkadven/node/vending/GoodsInfo.h"

namespace daytrip::parkadven {

/// The vending machine. A coin or a tap makes its goods wobble, and the one that was tapped, or
/// any, drops into the tray. Once empty it fills up with new drinks.
class S_vending_machine final : public S_slot_machine {
public:
    static constexpr std::string_view TAG = "S_vending_machine";

    explicit S_vending_machine(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void placeFloor(Movable& node, std::optional<double> disy = {}, bool behind = false) override;
    void onExitTransitionStart() override { saveStock(); }

    bool slot(Movable& coin) override;
    void slotEndEvent() override;
    void playSoundEff(int moment) override;

private:
    struct Goods {
        Ref<Movable> node;
        GoodsInfo info;
        ActionHandle wobble;
    };

    /// The slot is painted on its cover.
    void loadSlot() override {}
    /// Stocks the shelves as they were left; with `force`, with new drinks that pop in one by one.
    void loadGoods(bool force = false);
    Movable& creatDrinks(const GoodsInfo& info);
    Movable& creatFoods(const GoodsInfo& info);
    void popIn(Movable& goods, int place);
    void updateDrink();
    void goodsOut(Movable& goods);
    void createMachineParticle(const Node& goods);
    void saveStock();

    std::vector<Goods> _goodsTb;  ///< What is still on the shelves.
    Ref<Movable> _touchGoods;
    bool _isPlaying = false;  ///< A sale or a refill is running.
};

}  // namespace daytrip::parkadven
