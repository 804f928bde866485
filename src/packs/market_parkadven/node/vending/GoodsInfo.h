#pragma once

#include "host/store/Record.h"

namespace daytrip::parkadven {

/// One drink or packet on the vending machine's shelves.
struct GoodsInfo {
    Point pos;
    double z = 0;
    int id = 1;
    bool isFood = false;

    /// What the item is built from.
    Value params() const;
    /// The tag of the food inside a packet; 0 for a packet that is not sold here.
    int foodTag() const;
    /// What is saved of it.
    Value record() const;
};

using Stock = std::vector<GoodsInfo>;

/// What a saved list holds that makes sense, a shelf place at most once; else the first stock.
Stock savedStock(const Value& goodsInfoTb);
/// Nine different drinks.
Stock randomStock();

}  // namespace daytrip::parkadven
