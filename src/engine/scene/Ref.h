#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace daytrip {

/// What a node and the references to it share; it outlives the node while a reference is left.
struct Life {
    int holders = 1;
    bool alive = true;

    void release() {
        if (--holders == 0) {
            destroy();
        }
    }

private:
    void destroy();
};

[[noreturn]] void throwEmptyRef();

/// A reference to a node that turns empty when the node is removed. Using an empty one throws.
/// Any node pointer that outlives a call is one of these. `T` may be merely declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* node) : Ref(node, node ? &node->life() : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& node) : Ref(&node) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    Ref(const Ref& other) : Ref(other._node, other._life) {}
    Ref(Ref&& other) noexcept
        : _node(std::exchange(other._node, nullptr)), _life(std::exchange(other._life, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_node, other._node);
        std::swap(_life, other._life);
        return *this;
    }
    ~Ref() {
        if (_life) {
            _life->release();
        }
    }

    /// The node, or null when there is none or it has been removed.
    T* get() const { return _life && _life->alive ? _node : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        if (!get()) {
            throwEmptyRef();
        }
        return _node;
    }
    T& operator*() const { return *operator->(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    template <class U>
    bool operator==(const U* node) const {
        return get() == node;
    }

    /// Removes the node from the scene if it is still there.
    void remove() const {
        if (T* node = get()) {
            node->remove();
        }
    }

private:
    Ref(T* node, Life* life) : _node(node), _life(life) {
        if (_life) {
            ++_life->holders;
        }
    }

    T* _node = nullptr;
    Life* _life = nullptr;
};

template <class T>
Ref<T> ref(T* node) {
    return Ref<T>(node);
}

template <class T>
requires requires(T& node) {
    node.life();
}
Ref<T> ref(T& node) {
    return Ref<T>(node);
}

}  // namespace daytrip
