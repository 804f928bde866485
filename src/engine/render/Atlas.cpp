/*
 * Packs small pictures onto shared pages, in rows called shelves, and gives the others a texture
 * to themselves. A place is worked out on first request and, surfaces aside, kept in a slot under
 * the picture's index, while the copying it calls for is queued for the renderer. tidy() belongs
 * between frames, because it may call clear(), after which places handed out earlier no longer
 * hold. Texture entries are reused but never moved, so an index stays good while its texture is in
 * use.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

namespace daytrip {

namespace {
/// A bigger picture takes long enough to draw that a call of its own does not matter.
constexpr int kLargestSharedArea = 300'000;
/// A taller one would open a shelf that stays nearly empty, and push small ones onto a second page.
constexpr int kTallestShared = 338;
constexpr int kUsualPages = 2;
constexpr int kBorder = 1;

/// Shelves come in few heights, none more than a quarter taller than what it holds.
int shelfHeight(int height) {
    // Grows by a quarter at a time, 16, 20, 25, 31 and so on, so a height of 100 gets a shelf of
    // 112. Having few heights lets more pictures share a shelf.
    int shelf = 16;
    while (shelf < height) {
        shelf += shelf / 4;
    }
    return shelf;
}

// Compares ownership instead of addresses, so a new picture is not taken for an expired one that
// lived at the same address.
bool owns(const std::weak_ptr<Picture>& owner, const std::weak_ptr<Picture>& picture) {
    return !owner.owner_before(picture) && !picture.owner_before(owner);
}
}  // namespace

Atlas::Atlas(int longestSide)
    : _pageWidth(std::min(kPageWidth, longestSide)),
      _pageHeight(std::min(kPageHeight, longestSide)),
      _pagesAllowed(kUsualPages) {}

Atlas::Place Atlas::add(Picture& picture) {
    // A surface leaves before a slot is written, so place() comes back here for it.
    if (picture.isSurface()) {
        return placeAlone(picture);
    }
    const PixelBox& bounds = picture.coverage().bounds;
    // The border counts on both sides. With a page width of 0 the last test fails, and pictures
    // get textures of their own.
    const bool shared = bounds.area() <= kLargestSharedArea && bounds.height() <= kTallestShared &&
                        bounds.width() + 2 * kBorder <= _pageWidth;
    const Place place = shared ? addToPage(picture) : placeAlone(picture);
    const auto index = static_cast<std::size_t>(picture.index());
    _slots.resize(std::max(_slots.size(), index + 1));
    _slots[index] = {&picture, picture.weak_from_this(), place};
    return place;
}

Atlas::Place Atlas::addToPage(Picture& picture) {
    const PixelBox& bounds = picture.coverage().bounds;
    const int width = bounds.width() + 2 * kBorder;
    Shelf& shelf = shelfFor(width, shelfHeight(bounds.height() + 2 * kBorder));
    const int x = shelf.used;
    shelf.used += width;
    _copies.push_back({picture.weak_from_this(), bounds, shelf.texture, x, shelf.y});
    const float uPerPixel = 1.0F / static_cast<float>(_pageWidth);
    const float vPerPixel = 1.0F / static_cast<float>(_pageHeight);
    // u and v belong to the picture's own corner, not to its visible part: with x at 100 and
    // bounds.left at 10, u stands for pixel 91, so point 10 lands on 101, just inside the border.
    return {shelf.texture, static_cast<float>(x + kBorder - bounds.left) * uPerPixel,
            static_cast<float>(shelf.y + kBorder - bounds.top) * vPerPixel, uPerPixel, vPerPixel};
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + width <= _pageWidth) {
            return shelf;
        }
    }
    if (!_shelves.empty()) {
        const Shelf last = _shelves.back();
        if (last.y + last.height + height <= _pageHeight) {
            return _shelves.emplace_back(Shelf{last.texture, last.y + last.height, height});
        }
    }
    ++_pages;
    const int page = addTexture({.width = _pageWidth, .height = _pageHeight, .isPage = true});
    return _shelves.emplace_back(Shelf{page, kWhiteSide, height});
}

Atlas::Place Atlas::placeAlone(Picture& picture) {
    const std::weak_ptr<Picture> wanted = picture.weak_from_this();
    const auto known = std::ranges::find_if(
        _textures, [&](const Texture& texture) { return owns(texture.picture, wanted); });
    const int texture =
        known != _textures.end()
            ? static_cast<int>(known - _textures.begin())
            : addTexture({.width = picture.width(), .height = picture.height(), .picture = wanted});
    return {texture, 0, 0, 1.0F / static_cast<float>(picture.width()),
            1.0F / static_cast<float>(picture.height())};
}

Atlas::Place Atlas::white(int preferredTexture) const {
    if (_shelves.empty()) {
        return {};
    }
    const bool usable = preferredTexture >= 0 && _textures[preferredTexture].isPage;
    // Sampling the middle of the block keeps filtering away from the pictures beside it.
    constexpr float kMiddle = kWhiteSide / 2.0F;
    return {usable ? preferredTexture : _shelves.back().texture,
            kMiddle / static_cast<float>(_pageWidth), kMiddle / static_cast<float>(_pageHeight)};
}

int Atlas::addTexture(Texture texture) {
    texture.serial = ++_serial;
    // A width of 0 marks a free entry, which is taken before the list grows.
    auto entry = std::ranges::find(_textures, 0, &Texture::width);
    if (entry == _textures.end()) {
        entry = _textures.emplace(entry);
    }
    *entry = std::move(texture);
    return static_cast<int>(entry - _textures.begin());
}

void Atlas::tidy() {
    // The frame drawn since the fresh start shows what one frame needs: if it took 4 pages, 5 are
    // allowed. This must come before the test below, which would otherwise clear again.
    if (_startedAfresh) {
        // What a single frame needs must be allowed, or every frame would start afresh.
        _pagesAllowed = std::max(kUsualPages, _pages + 1);
        _startedAfresh = false;
    }
    if (_pages > _pagesAllowed) {
        clear();
        _startedAfresh = true;
    }
    for (Texture& texture : _textures) {
        if (!texture.isPage && texture.picture.expired()) {
            texture = {};
        }
    }
}

void Atlas::clear() {
    // The first page is filled anew rather than made anew, which takes a software renderer long.
    const int kept = _shelves.empty() ? -1 : _shelves.front().texture;
    for (int i = 0; i < std::ssize(_textures); ++i) {
        if (i != kept) {
            _textures[i] = {};
        }
    }
    _slots.clear();
    _shelves.clear();
    _copies.clear();
    if (kept >= 0) {
        // With no height, this shelf matches no picture. It marks the page as open, and the first
        // real shelf starts right below the white block.
        _shelves.push_back({.texture = kept, .y = kWhiteSide});
    }
    _pages = static_cast<int>(_shelves.size());
    _pagesAllowed = kUsualPages;
}

}  // namespace daytrip
