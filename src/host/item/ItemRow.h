#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace daytrip {

/// A line in an item on which other things stand.
struct Shelf {
    explicit Shelf(const Value& data);

    double left;                    ///< As a fraction of the item's width.
    double right;                   ///< The same as `left` for a single spot.
    double y;                       ///< In the item's space.
    std::optional<double> z;        ///< Negative puts things behind the item's picture.
    std::vector<std::string> only;  ///< The categories it takes; any when empty.
    std::optional<int> tag;         ///< The one tag it takes.
    int most;
    double widest;
    double tallest;
};

/// What a tap does to a loose item.
enum class Tap {
    Wobbles,
    Flips,   ///< Changes between the looks of status 1 and 2.
    Lamp,    ///< Status 1 is lit, 2 dark.
    Opens,   ///< Status 1 is shut and hides what it holds, 2 is open.
    Spills,  ///< What it holds is sealed in, and comes out.
};

/// One row of "catalogue/items.json": a loose item type, or some tags of it.
struct ItemRow {
    /// Throws an Error that names the type when the row cannot be used.
    explicit ItemRow(const Value& data);

    bool hasTag(int tag) const;
    /// The picture's path without ".png". A tag that has no picture borrows one of the others'.
    std::string pictureOf(int tag, int shownStatus) const;

    std::string type;
    std::string typeName;   ///< The type with "d_" in place of "D_".
    std::string category;   ///< `typeName` unless given.
    std::string className;  ///< Empty for a plain item.
    std::string name;
    std::string picture;    ///< May hold "{tag}" and "{status}"; empty for an unseen item.
    std::string front;      ///< A picture of the same size, drawn in front of the contents.
    std::vector<int> tags;  ///< The first is the default.
    std::vector<Shelf> holds;
    Point anchor;
    Size size;  ///< Of an item without a picture.
    Tap tap;
    int status;
    int liftedStatus;  ///< The status it takes when lifted; 0 keeps the one it has.
    int typeId;
    bool fixed;    ///< A part of its holder, which cannot be picked up.
    bool pours;    ///< Fills the cup it is dropped on.
    bool perches;  ///< May be put on a perch.
    bool blot;     ///< Starts with mud on it.
};

}  // namespace daytrip
