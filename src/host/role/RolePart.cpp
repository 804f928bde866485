/*
 * Ties a part to its role, and answers its items by asking the node tree for its `Movable`
 * children.
 */
#include "host/role/RolePart.h"

#include "host/role/Role.h"

namespace daytrip {

RolePart::RolePart(Role& role, std::string category, int dir)
    : _categoryName(std::move(category)), _dir(dir), _role(role) {}

Role& RolePart::getRole() const {
    return *_role;
}

std::vector<Movable*> RolePart::items() const {
    return childrenOf<Movable>();
}

}  // namespace daytrip
