#pragma once

#include <string_view>

#include "host/store/Record.h"

namespace daytrip {

class Files;
class Movable;

/// The loose item types.
class Catalogue {
public:
    explicit Catalogue(Files& files);

    bool has(std::string_view type) const;
    /// Constructs an item of a known type ("D_cup"); the host attaches and renders it.
    Movable& make(std::string_view type, const Params& params) const;
};

}  // namespace daytrip
