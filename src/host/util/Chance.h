#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/Error.h"

namespace daytrip {

namespace RD {
/// A whole number with both ends included; the ends may come in either order.
int number(double low, double high);
/// One that is not in `except`, unless that leaves none.
int numberExcept(int low, int high, std::span<const int> except);
}  // namespace RD

namespace N {
inline int random(double low, double high) {
    return RD::number(low, high);
}
inline int randomExcept(int low, int high, int except) {
    return RD::numberExcept(low, high, {&except, 1});
}
}  // namespace N

namespace T {
/// One entry of a list, which must have some.
template <class List>
auto& random(List& list) {
    if (std::empty(list)) {
        throw Error("an empty list has no entry to draw");
    }
    return list[RD::number(0, static_cast<double>(std::size(list) - 1))];
}

/// Takes an entry out and keeps the order of the rest.
template <class Entry, class Key>
void removeOrder(std::vector<Entry>& list, const Key& entry) {
    std::erase_if(list, [&entry](const Entry& other) { return other == entry; });
}

/// Takes out the references whose nodes have gone.
template <class Entry>
void removeGone(std::vector<Entry>& list) {
    std::erase_if(list, [](const Entry& entry) { return !entry; });
}
}  // namespace T

}  // namespace daytrip
