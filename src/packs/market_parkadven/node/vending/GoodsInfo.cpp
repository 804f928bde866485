/*
 * Turns shelf stock into values for building and saving, and back again. The first stock fixes the
 * nine places and their depths. A saved list supplies just the id and the food flag, so an entry
 * whose position matches no place is dropped.
 */
#include "packs/market_parkadven/node/vending/GoodsInfo.h"

#include <algorithm>

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr int kDrinkKinds = 17;
constexpr GoodsInfo kFirstStock[] = {
    {{66, 196}, 21, 17},    {{116, 196}, 21, 4},     {{166, 196}, 21, 6},
    {{69, 134}, 11, 9},     {{119, 134}, 11, 5},     {{169, 134}, 11, 8},
    {{72, 69}, 2, 2, true}, {{122, 69}, 2, 5, true}, {{172, 69}, 2, 17, true}};

/// The food inside a packet; 0 for a packet that is not sold here.
int foodIn(int packet) {
    return packet == 2 ? 143 : packet == 5 ? 144 : packet == 17 ? 148 : 0;
}

}  // namespace

Value GoodsInfo::params() const {
    return {{"position", pos}, {"z", z}, {"tag", id}};
}

int GoodsInfo::foodTag() const {
    return foodIn(id);
}

Value GoodsInfo::record() const {
    return {{"pos", pos}, {"id", id}, {"z", z}, {"isFood", isFood}};
}

Stock savedStock(const Value& goodsInfoTb) {
    Stock stock;
    for (const GoodsInfo& place : kFirstStock) {
        const auto saved = std::ranges::find(
            goodsInfoTb.list(), place.pos, [](const Value& goods) { return goods["pos"].point(); });
        if (saved != goodsInfoTb.list().end()) {
            const int id = (*saved)["id"].integerIn(1, kDrinkKinds, place.id);
            // The food flag survives only for ids 2, 5 and 17: a saved id 4 marked as food comes
            // back as a drink.
            stock.push_back({place.pos, place.z, id, (*saved)["isFood"].flag() && foodIn(id) != 0});
        }
    }
    // One matching entry is enough to keep the other places empty.
    return stock.empty() ? Stock(std::begin(kFirstStock), std::end(kFirstStock)) : stock;
}

Stock randomStock() {
    Stock stock;
    std::vector<int> drawn;
    for (const GoodsInfo& place : kFirstStock) {
        // Earlier draws are excluded, and 17 kinds are enough for nine places.
        drawn.push_back(RD::numberExcept(1, kDrinkKinds, drawn));
        stock.push_back({place.pos, place.z, drawn.back()});
    }
    return stock;
}

}  // namespace daytrip::parkadven
