/*
 * Keeps a drink in a container. Taps, kettles and water all end in fill(), which keeps the colour
 * id, the saved parameter and the liquid overlay in step.
 */
#include "host/item/Vessel.h"

#include "host/Kit.h"
#include "host/item/Partners.h"

namespace daytrip {

namespace {

constexpr SoundId kPourSound{26100016};

constexpr int kEmpty = -1;
constexpr int kWater = 0;
constexpr double kFillSeconds = 0.6;
constexpr Point kLidFromCorner{-14, 6};
constexpr double kLidDepth = 600;

Color colorOf(int colorId) {
    constexpr std::pair<int, Color> kDrinks[] = {
        {1, {217, 154, 91}},    // tea
        {12, {154, 111, 216}},  // grape
        {18, {111, 207, 124}},  // apple
        {20, {255, 169, 77}},   // orange
        {21, {255, 140, 180}},  // berry
        {22, {111, 207, 124}},  // kiwi
        {25, {154, 98, 64}},    // cocoa
    };
    for (const auto& [id, tint] : kDrinks) {
        if (id == colorId) {
            return tint;
        }
    }
    // Water, the empty id and ids not in the table share this tint.
    return {120, 208, 240};
}

}  // namespace

Vessel::Vessel(const Params& params, const ItemRow& row)
    : CatalogueItem(params, row), _colorId(params["colorId"].integer(kEmpty)) {}

void Vessel::loadOther() {
    // The overlay is made even for an empty vessel, because fill() uses it without a check.
    _liquid = addOverlay(ownPicture("_liquid"), 1).color(colorOf(_colorId)).visible(_colorId >= 0);
}

bool Vessel::staticJudgeNode(Movable& node) {
    const auto* kettle = node.as<CatalogueItem>();
    if (kettle && kettle->row().pours) {
        soundEffect::playEffectsfx(kPourSound);
        fill(kettle->_myInfo->params["colorId"].integerIn(0, 99, kWater));
        // The kettle has poured but is not taken in, hence false.
        return false;
    }
    return CatalogueItem::staticJudgeNode(node);
}

void Vessel::fillWater() {
    fill(kWater);
}

void Vessel::canAppearWater2(Item& machine) {
    if (const auto* source = machine.as<DrinkSource>()) {
        const int drink = source->drinkAt(machine.dropPoint(getBoundingBoxWorld()).x);
        if (drink != DrinkSource::kNoDrink) {
            fill(drink);
        }
    }
}

void Vessel::dropCover(Item& machine) {
    for (Movable* held : heldItems()) {
        if (held->isCategory("d_cover")) {
            MivoTool::pickNode(*held);
            // Measured from the machine's lower right corner: on one 200 wide the lid lands at
            // (186, 6).
            held->standOn(machine,
                          {.pos = Point{machine.cw(), 0} + kLidFromCorner, .z = kLidDepth});
        }
    }
}

void Vessel::onPlaced() {
    if (owner()) {
        canAppearWater2(*owner());
    }
}

void Vessel::fill(int colorId) {
    if (colorId == _colorId) {
        return;
    }
    if (_colorId < 0) {
        // An empty vessel starts transparent and already in the new colour, so the drink fades in.
        // A full one skips this and shifts from its old tint.
        _liquid->show().opacity(0).color(colorOf(colorId));
    }
    _colorId = colorId;
    saveParam("colorId", colorId);
    // Stopping the earlier fade first keeps two fills in quick succession from pulling the tint
    // both ways.
    _liquid->stopAllActions().line(
        {together({fadeTo(kFillSeconds, 255), tintTo(kFillSeconds, colorOf(colorId))})});
}

}  // namespace daytrip
