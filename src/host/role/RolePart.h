#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace daytrip {

class Movable;
class Role;

/// A joint of a role, with its pivot as its origin. The head and the hands are also sockets: what
/// they wear or hold are their children. Rides may turn a part; the role's own motion adds to that.
class RolePart : public Node {
public:
    RolePart(Role& role, std::string category, int dir);

    Role& getRole() const;
    /// The loose items, or the baby, in this socket.
    std::vector<Movable*> items() const;

    /// "head", "hair", "body", "arm", "leg" or "hand".
    const std::string _categoryName;
    /// 1 on the screen's left, -1 on its right: a turn to `_dir` times an angle is outwards.
    const int _dir;
    Point _position;          ///< Where it is while the role stands still.
    Ref<Movable> _placeNode;  ///< The topmost of `items`.
    bool _ignoreDetect = false;

private:
    Ref<Role> _role;
};

}  // namespace daytrip
