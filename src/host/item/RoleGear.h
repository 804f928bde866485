#pragma once

#include <string_view>

#include "host/store/Record.h"

namespace daytrip {

class Files;
class Movable;

/// The part of the catalogue that roles wear (`Wearable`) or ride on (`Seat`).
class RoleGear {
public:
    explicit RoleGear(Files& files);

    bool has(std::string_view type) const;
    /// Constructs an item of a known type; it must not outlive this catalogue.
    Movable& make(std::string_view type, const Params& params) const;

private:
    Value _wearables;
    Value _seats;
};

}  // namespace daytrip
