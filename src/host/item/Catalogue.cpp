/*
 * Turns the table of loose item types into built items. The constructor parses each row and looks
 * up its class straight away, so a row that cannot be used fails there and not when an item is
 * first asked for. Later, make tries the role gear first and then the rows, lets the tag pick
 * among rows of one type, and hands the params and the row to the function that the class name
 * selects. CatalogueItem keeps a reference to its row, so the catalogue must outlive such items.
 */
#include "host/item/Catalogue.h"

#include "engine/base/Error.h"
#include "engine/files/Files.h"
#include "host/item/Ball.h"
#include "host/item/Balloon.h"
#include "host/item/BalloonFocus.h"
#include "host/item/BalloonRope.h"
#include "host/item/Bird.h"
#include "host/item/Boomerang.h"
#include "host/item/BumperThing.h"
#include "host/item/CandyStick.h"
#include "host/item/Cover.h"
#include "host/item/Fish.h"
#include "host/item/Paper.h"
#include "host/item/RawFood.h"
#include "host/item/SandPile.h"
#include "host/item/Spoon.h"
#include "host/item/SpunSugar.h"
#include "host/item/TreasureBox.h"
#include "host/item/Vessel.h"

namespace daytrip {

namespace {

constexpr const char* kFile = "catalogue/items.json";

using Maker = Movable& (*)(const Params&, const ItemRow&);

template <class Class>
Movable& construct(const Params& params, const ItemRow& row) {
    return daytrip::make<Class>(params, row);
}

/// A row without a class, which its shelves alone judge by.
Movable& constructPlain(const Params& params, const ItemRow& row) {
    return daytrip::make<CatalogueItem>(params, row, false);
}

// A class that a row names must be listed here, or the constructor rejects the row.
constexpr std::pair<std::string_view, Maker> kClasses[] = {
    {"", constructPlain},
    {"Ball", construct<Ball>},
    {"Balloon", construct<Balloon>},
    {"BalloonFocus", construct<BalloonFocus>},
    {"BalloonRope", construct<BalloonRope>},
    {"Bird", construct<Bird>},
    {"Boomerang", construct<Boomerang>},
    {"BumperThing", construct<BumperThing>},
    {"CandyStick", construct<CandyStick>},
    {"Cover", construct<Cover>},
    {"Fish", construct<Fish>},
    {"Paper", construct<Paper>},
    {"Pet", construct<Pet>},
    {"RawFood", construct<RawFood>},
    {"SandPile", construct<SandPile>},
    {"Spoon", construct<Spoon>},
    {"SpunSugar", construct<SpunSugar>},
    {"TreasureBox", construct<TreasureBox>},
    {"Vessel", construct<Vessel>},
};

Maker makerOf(const ItemRow& row) {
    for (const auto& [name, maker] : kClasses) {
        if (name == row.className) {
            return maker;
        }
    }
    throw Error("no item class is called \"" + row.className + "\"");
}

}  // namespace

Catalogue::Catalogue(Files& files) : _gear(files) {
    const auto text = files.read(kFile);
    if (!text) {
        throw Error(std::string(kFile) + " cannot be read");
    }
    const Value rows = Value::parse(*text);
    for (const Value& data : rows.list()) {
        try {
            // The returned maker is dropped: the call is made for its throw, inside the try, so
            // that the message also shows the row.
            makerOf(_rows.emplace_back(data));
        } catch (const Error& error) {
            throw Error(std::string(kFile) + ", " + data.dump() + ": " + error.what());
        }
    }
}

bool Catalogue::has(std::string_view type) const {
    return find(type, {}) != nullptr || _gear.has(type);
}

Movable& Catalogue::make(std::string_view type, const Params& params) const {
    if (_gear.has(type)) {
        return _gear.make(type, params);
    }
    // A tag that no row lists still finds the type's first row, so null here means an unknown
    // type.
    const ItemRow* row = find(type, params["tag"]);
    if (!row) {
        throw Error("no loose item is called \"" + std::string(type) + "\"");
    }
    return makerOf(*row)(params, *row);
}

const ItemRow* Catalogue::find(std::string_view type, const Value& tag) const {
    const ItemRow* first = nullptr;
    for (const ItemRow& row : _rows) {
        if (row.type != type) {
            continue;
        }
        // With rows tagged 1, 2 and 5, 6 for one type, tag 5 returns the second row, tag 9 falls
        // through to the first, and a tag that is not a number takes the first at once.
        if (!tag.isNumber() || row.hasTag(tag.integer())) {
            return &row;
        }
        first = first ? first : &row;
    }
    return first;
}

}  // namespace daytrip
