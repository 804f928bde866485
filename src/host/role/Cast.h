#pragma once

#include <string_view>

#include "engine/base/Value.h"

namespace daytrip {

class Files;

/// Who there is. A role's row is {"node": "RoleNode", "params": {"cast": name, ...}, "child": what
/// it wears}, without a position.
class Cast {
public:
    explicit Cast(Files& files);

    /// The rows of the roles that live in a place ("seaside", "park", ...); no two rows of the
    /// whole cast have the same `cast`.
    Value::List startingRoles(std::string_view place) const;
    /// The row of a new, empty-handed role. Throws when nobody has that category.
    Value roleRow(std::string_view category) const;
};

}  // namespace daytrip
