#pragma once

#include "host/world/Item.h"

namespace daytrip::parkwater {

/// The two big animals, for whom the pool and the fitting room have limits of their own.
inline bool isAnimalParent(const Item& role) {
    return role.isCategory("zxFather") || role.isCategory("zxMother");
}

}  // namespace daytrip::parkwater
