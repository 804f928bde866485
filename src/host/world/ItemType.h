#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "host/world/StaticNode.h"

namespace daytrip {

/// Whether a static item class leaves all three touch hooks as `StaticNode` has them.
template <class T>
concept LeavesTouchesAlone =
    std::is_same_v<decltype(&T::onTouchBegan2), decltype(&StaticNode::onTouchBegan2)> &&
    std::is_same_v<decltype(&T::onTouchMoved2), decltype(&StaticNode::onTouchMoved2)> &&
    std::is_same_v<decltype(&T::onTouchEnded2), decltype(&StaticNode::onTouchEnded2)>;

/// A name that layout rows may use, and how to make its item.
struct ItemType {
    std::string_view node;
    StaticNode& (*make)(const Params&);
    bool hasTouchHooks;
};

using ItemTypes = std::span<const ItemType>;

template <std::derived_from<StaticNode> T>
constexpr ItemType itemType(std::string_view node = T::TAG) {
    return {node, [](const Params& params) -> StaticNode& { return make<T>(params); },
            !LeavesTouchesAlone<T>};
}

}  // namespace daytrip
