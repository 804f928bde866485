#pragma once

#include <string_view>
#include <vector>

#include "host/item/ItemRow.h"
#include "host/item/RoleGear.h"
#include "host/store/Record.h"

namespace daytrip {

class Files;
class Movable;

/// The loose item types, read from "catalogue/items.json", and the gear that roles wear and ride.
class Catalogue {
public:
    /// Throws an Error that names the row it cannot use.
    explicit Catalogue(Files& files);

    bool has(std::string_view type) const;
    /// Constructs an item of a known type ("D_cup"); the host attaches and renders it.
    Movable& make(std::string_view type, const Params& params) const;

    const std::vector<ItemRow>& rows() const { return _rows; }

private:
    /// The type's row that lists the tag, else its first; null for an unknown type.
    const ItemRow* find(std::string_view type, const Value& tag) const;

    std::vector<ItemRow> _rows;
    RoleGear _gear;
};

}  // namespace daytrip
