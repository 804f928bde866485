#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Value.h"

namespace daytrip {

using Params = Value;

/// A place, and on the liner a floor of it.
struct Location {
    int sceneId = 0;
    int nowIndex = 1;

    bool operator==(const Location&) const = default;
};

/// What is remembered of one item or role. What is written into it is saved once the store hears
/// of it: `Item::saveParam` and the host's own calls tell it, and other code calls
/// `Store::changed`.
struct Record {
    std::int64_t id = 0;  ///< 0 until the record is first filed.
    std::string node;     ///< The type: "S_...", "D_..." or "RoleNode".
    Params params;
    Location location;
    /// Where it was born: "31-1/7.2" is the second child of top row 7 on floor 1 of scene 31, and
    /// "cast/mia" a member of the cast. Empty for what was made in play.
    std::string origin;
    /// Who holds it: "row:7.2", "slot:687", "id:12", or "" for the world root.
    std::string holder;
    /// Rises with every filing, so that things come back in the order they were put down.
    std::int64_t order = 0;

    bool operator==(const Record&) const = default;
};

}  // namespace daytrip
