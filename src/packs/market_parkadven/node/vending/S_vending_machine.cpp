/*
 * Runs a sale from the tap or coin to the tray. Either one takes the _isPlaying lock, and
 * slotEndEvent then makes all goods on the shelves wobble. The chosen one's sequence ends in a
 * step that frees the lock and calls goodsOut, which removes it from _goodsTb, refills the shelves
 * if it was the last, saves the stock and starts the fall. A refill holds the lock again until its
 * sixth item has popped in.
 */
#include "packs/market_parkadven/node/vending/S_vending_machine.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/vending/S_vending_machine_door.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kCoinSound{26112025};
constexpr SoundId kTapSound{26134003};
constexpr double kTrayTop = 35;
constexpr double kLyingAngle = 90;
// In units per second: an item at height 196 falls for about 0.65 s.
constexpr double kFallSpeed = 300;
/// The refill frees the machine once this many have popped in.
constexpr int kFreeAfter = 6;

std::string partPath(std::string_view name) {
    return fmt::format("parkadven/static/veding/{}.png", name);
}

/// Rocks on one lower corner and then the other, less and faster each time.
Step wobbleSteps(Node& goods) {
    // The rounds lean by 5, 3 and 1 degrees, and each turn takes time / round. With 0.12 s that is
    // 0.12, 0.06 and 0.04 s.
    const double time = RD::number(10, 20) / 100.0;
    Steps stages;
    for (int round = 1; round <= 3; ++round) {
        for (const int side : {-1, 1}) {
            // The anchor changes as a step of the sequence, while the item stands upright between
            // two leans. Set directly in the loop, it would end up on the last corner before the
            // rocking began.
            stages.push_back(fn([&goods, side] {
                Tool::changeAnchorP(goods, {side < 0 ? 0 : 1, 0});
            }));
            stages.push_back(easing(Ease::SineOut, rotateTo(time / round, side * (7 - 2 * round))));
            stages.push_back(easing(Ease::SineIn, rotateTo(time / round, 0)));
        }
    }
    return A::line(stages);
}

}  // namespace

S_vending_machine::S_vending_machine(const Params& params) : S_slot_machine(params) {
    _categoryName = "s_vending_machine1";
    _imgName = partPath("1");
    _slotPos = {238.3, 198.1};
}

void S_vending_machine::onRender() {
    S_slot_machine::onRender();
    loadGoods();
}

void S_vending_machine::loadOther() {
    D::img(partPath("mask")).to(*this, 999).p(center());
    D::img(partPath("glass")).to(*this, 999).p(122.2, 152.3);
    D::img(partPath("6")).to(*this, 999).p(229.5, 179.2);
    D::img(partPath("2")).to(*this, 10).p(124, 137.7);
    D::img(partPath("2")).to(*this, 20).p(124, 200.7);
}

// Goods on the shelves have no records: they are saved through "goodsInfoTb" alone.
void S_vending_machine::loadGoods(bool force) {
    const Stock stock = force ? randomStock() : savedStock(_myInfo->params["goodsInfoTb"]);
    for (int place = 0; const GoodsInfo& info : stock) {
        Movable& goods = info.isFood ? creatFoods(info) : creatDrinks(info);
        MivoTool::removeData(goods);
        Tool::cascadeSetIgnoreTouch(goods);
        Tool::cascadeSetIgnoreDetect(goods);
        // The info stays beside the node because saving and the reset before a wobble need the
        // shelf place, while the node itself may be leaning.
        _goodsTb.push_back({goods, info});
        if (force) {
            popIn(goods, ++place);
        }
    }
}

Movable& S_vending_machine::creatDrinks(const GoodsInfo& info) {
    return MivoTool::loadDynamic("D_drinks", info.params(), *this);
}

Movable& S_vending_machine::creatFoods(const GoodsInfo& info) {
    // The food is a child row of the packet's row, so one loadUI call builds both.
    const Value food{{"node", "D_food"}, {"params", {{"tag", info.foodTag()}}}};
    Value row{{"node", "D_packaging"}, {"params", info.params()}};
    row.set("child", Value::List{food});
    return *MivoTool::loadUI(row, *this).as<Movable>();
}

void S_vending_machine::popIn(Movable& goods, int place) {
    // Place 1 waits 1 s and each next one 0.2 s more. Place 6 starts at 2 s and frees the machine
    // at about 2.27 s, when places 8 and 9 are still hidden.
    goods.hide().scale(0).line({
        delay(1 + 0.2 * (place - 1)),
        showSelf(),
        scaleTo(0.12, 1.2 * goods._size),
        scaleTo(0.1, 0.85 * goods._size),
        scaleTo(0.05, goods._size),
        place == kFreeAfter ? fn([this] { _isPlaying = false; }) : delay(0),
    });
}

void S_vending_machine::initData() {
    // A packet has just put its food in place, which saves the food and lets it be touched.
    for (const Goods& goods : _goodsTb) {
        MivoTool::removeData(*goods.node);
        Tool::cascadeSetIgnoreTouch(*goods.node);
    }
    for (Movable* goods : heldItems()) {
        // The lowest shelf is at 69, so a height below 35 tells the tray from the shelves.
        if (goods->_position.y < kTrayTop) {
            goods->rotate(kLyingAngle);
        }
    }
}

void S_vending_machine::onTouchBegan2(const Touch& touch) {
    // Testing and taking the lock in one step drops a tap during a sale or refill before it can
    // change _touchGoods.
    if (std::exchange(_isPlaying, true)) {
        return;
    }
    soundEffect::stopNowSound();
    soundEffect::playEffectsfx(kTapSound);
    for (const Goods& goods : _goodsTb) {
        // Goods of a refill that have not popped in yet are hidden, and a tap passes over them.
        if (goods.node->isVisible() && TH::isTouchNotAlpha(*goods.node, touch.point)) {
            _touchGoods = goods.node;
            _touchGoods->line(
                {scaleTo(0.1, 0.9 * _touchGoods->_size), scaleTo(0.1, _touchGoods->_size)});
            break;
        }
    }
    // The argument is true when the tap hit no goods; slotEndEvent then draws one at random.
    autoDroppedCoin(!_touchGoods);
}

bool S_vending_machine::slot(Movable& coin) {
    // While the lock is held, a coin is turned down without reaching the base class.
    return !std::exchange(_isPlaying, true) && S_slot_machine::slot(coin);
}

void S_vending_machine::playSoundEff(int moment) {
    if (moment == 1) {
        soundEffect::playEffectsfx(kCoinSound);
    }
}

void S_vending_machine::slotEndEvent() {
    // The list is not empty here, since goodsOut refills it as soon as the last item leaves. The
    // choice is copied into the lambda, which clears _touchGoods before using it.
    const Ref<Movable> chosen = _touchGoods ? _touchGoods : T::random(_goodsTb).node;
    const auto sell = [this, chosen] {
        // This comes before goodsOut, because selling the last item takes the lock again for the
        // refill. Cleared afterwards, it would open the machine in the middle of that refill.
        _isPlaying = false;
        _touchGoods = nullptr;
        goodsOut(*chosen);
    };
    for (Goods& goods : _goodsTb) {
        // It may still be rocking from the last sale.
        goods.wobble.stop();
        // A stopped wobble leaves the item leaning on a corner, so angle, anchor and position go
        // back to the shelf place first.
        Node& node = goods.node->rotate(0).anchor(kFoot).p(goods.info.pos);
        goods.wobble = node.line({wobbleSteps(node), goods.node == chosen ? fn(sell) : delay(0)});
    }
}

void S_vending_machine::goodsOut(Movable& goods) {
    std::erase_if(_goodsTb, [&goods](const Goods& other) { return other.node == &goods; });
    // The refill comes before the save, so that the new drinks are stored. An empty list would be
    // read back as the first stock.
    updateDrink();
    saveStock();
    Tool::changeAnchorP(goods, kFoot);
    const double seconds = goods.py() / kFallSpeed;
    // A lying item stretches to the right of its foot, so the foot goes half a height to the left
    // to keep the body under its shelf place. An item 40 wide and 80 high at x 116 gets x 76, give
    // or take 5, and y 26.
    const Point target{goods.px() - goods.ch() / 2 + RD::number(-5, 5), goods.cw() / 2 + 6};
    // The lying angle is set and the target passed on before the fall begins, so saving does not
    // wait for the landing.
    goods._angle = kLyingAngle;
    MivoTool::saveData(goods, target, this);
    goods.line({
        jumpBy(0.2, {0, 0}, 20),
        together({easing(Ease::SineOut, moveTo(seconds, target)), scaleTo(seconds, goods._size),
                  rotateTo(seconds, kLyingAngle)}),
        fn([this, &goods] {
            // Touch returns only on landing, so the item cannot be grabbed in mid-air, but it can
            // be during the small bounces.
            createMachineParticle(goods);
            Tool::cascadeSetIgnoreTouch(goods, false);
            Tool::cascadeSetIgnoreDetect(goods, false);
            goods.updateNodeData();
        }),
        jumpBy(0.3, {0, 0}, 8),
        jumpBy(0.2, {0, 0}, 4),
        jumpBy(0.1, {0, 0}, 2),
    });
    if (const Ref<S_vending_machine_door>& flap = mainLayer()._vendingDoor) {
        flap->openDoor();
    }
}

void S_vending_machine::updateDrink() {
    if (_goodsTb.empty()) {
        // The sixth popIn clears this again; a refill has nine items, so that one is always there.
        _isPlaying = true;
        loadGoods(true);
    }
}

void S_vending_machine::createMachineParticle(const Node& goods) {
    // The goods' point is the foot, so half the height along x reaches the middle of a lying item.
    const double toFarEnd = (goods.rotate() == kLyingAngle ? 1 : -1) * goods.ch() / 2;
    Tool::createParticle("yinliaojikoulz", *this)
        .z(1000)
        .scale(0.5)
        .p(goods.point() + Point{toFarEnd, 0});
}

void S_vending_machine::saveStock() {
    Value::List records;
    for (const Goods& goods : _goodsTb) {
        records.push_back(goods.info.record());
    }
    saveParam("goodsInfoTb", records);
}

bool S_vending_machine::staticJudgeNode(Movable& node) {
    if (node.isRole()) {
        return false;
    }
    // The base class has the first try; what it does not take goes to the floor, so everything but
    // a role is accepted.
    if (!S_slot_machine::staticJudgeNode(node)) {
        placeFloor(node);
    }
    return true;
}

void S_vending_machine::placeFloor(Movable& node, std::optional<double> disy, bool behind) {
    node.scale(node._size * MARKET_BG_SCALE2);
    // This is how far the node's lower edge is above the machine's, shifted by disy. At zero or
    // less there is nothing to fall, and the node's own floor point is used.
    double fall = node.getBottomY() - (getBottomY() + disy.value_or(0));
    if (behind || fall <= 0) {
        node.placeFloor(MivoTool::getFloorPoint(node));
        return;
    }
    // If there is room below the machine, the node lands 5 to 10 scaled units lower than its
    // bottom edge.
    if (getBottomY() >= 10 * MARKET_BG_SCALE2) {
        fall += RD::number(5, 10) * MARKET_BG_SCALE2;
    }
    node.placeFloor(
        mainLayer().getFloorNode(&node).convertToNodeSpace(node.worldpoint() - Point{0, fall}));
}

}  // namespace daytrip::parkadven
