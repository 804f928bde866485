#pragma once

#include "host/base/Furniture.h"
#include "host/item/Partners.h"

namespace daytrip::liner {

/// The bar's coffee machine. A tap pours for a moment, and fills the cup under its spout.
class S_coffee_machine final : public Furniture, public DrinkSource {
public:
    static constexpr std::string_view TAG = "S_coffee_machine";

    using Furniture::Furniture;

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    int drinkAt(double x) const override;

private:
    Ref<Node> _stream;
};

}  // namespace daytrip::liner
