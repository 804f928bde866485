#pragma once

#include "host/world/Movable.h"

namespace daytrip {

/// A character. `params` name its cast member.
class Role : public Movable {
public:
    static constexpr std::string_view TAG = "RoleNode";

    explicit Role(const Params& params);

    /// Takes the seated pose and answers how far the seat lies above the role's anchor.
    double sitAction();
    void lieAction();
    /// Stands up again.
    void recovery();
    /// Lets go of what it carries.
    void roleNodeFall();
    void detectMivoMirror(Point pos);
};

}  // namespace daytrip
