#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace daytrip {

class Files;
class Picture;

/// The pictures in use, by path, with or without ".png". Needs no graphics context.
class Pictures {
public:
    explicit Pictures(Files& files);
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    /// Never null: a missing picture is an empty one of 0 x 0.
    const std::shared_ptr<Picture>& get(std::string_view path);
    Size sizeOf(std::string_view path);
    /// Asking does not count as missing it.
    bool exists(std::string_view path) const;
    void preload(std::string_view path) { get(path); }

    /// Has other threads decode the pictures that were loaded since the last call, so that they are
    /// ready when they come into view. Only worth it when frames are drawn.
    void decodeAhead();
    /// The same for just these pictures.
    void decodeAhead(const std::vector<std::weak_ptr<Picture>>& pictures);

    /// Forgets every picture that no node shows, and has the renderer drop its textures. For the
    /// moment between two scenes.
    void releaseUnused();
    /// Expires with the next `releaseUnused`, or with the cache.
    std::weak_ptr<const void> era() const;
    int count() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace daytrip
