#pragma once

#include <memory>
#include <vector>

#include "engine/render/Picture.h"

namespace daytrip {

/// Plans which texture holds which picture: small pictures share big pages, so that they can be
/// drawn in one call, and the others get a texture each. The renderer carries the plan out.
class Atlas {
public:
    /// Not a power of two: such rows compete for the same cache lines in a software renderer.
    static constexpr int kPageWidth = 4032;
    static constexpr int kPageHeight = 3072;

    struct Texture {
        int width = 0;  ///< 0 for an entry that is not in use.
        int height = 0;
        /// Differs from that of every texture that had this entry before.
        unsigned serial = 0;
        bool isPage = false;
        /// The picture that fills a texture which is no page.
        std::weak_ptr<Picture> picture;
    };

    /// The texture coordinate of a picture's point (x, y), counted from its upper left, is
    /// (u + x * uPerPixel, v + y * vPerPixel).
    struct Place {
        int texture = -1;
        float u = 0;
        float v = 0;
        float uPerPixel = 0;
        float vPerPixel = 0;
        bool operator==(const Place&) const = default;
    };

    /// A part of a picture to copy to (x, y) of a page, with its edges repeated once all around.
    struct Copy {
        std::weak_ptr<Picture> picture;
        PixelBox source;
        int texture = 0;
        int x = 0;
        int y = 0;
    };

    /// Each page starts with a white block of this side, which plain colours are drawn with.
    static constexpr int kWhiteSide = 4;

    /// With a `longestSide` of 0 there are no pages.
    explicit Atlas(int longestSide);

    /// Where the picture's visible part is; in a page if it fits one.
    Place place(Picture& picture) {
        const auto index = static_cast<std::size_t>(picture.index());
        if (index < _slots.size() && _slots[index].picture == &picture) {
            return _slots[index].place;
        }
        return add(picture);
    }
    /// A texture that holds the whole picture and nothing else.
    Place placeAlone(Picture& picture);
    /// The white block of the given texture if that is a page, else of another page. The texture is
    /// -1 when there is no page.
    Place white(int preferredTexture) const;

    const std::vector<Texture>& textures() const { return _textures; }
    /// The copies planned so far; whoever makes them empties the list.
    std::vector<Copy>& pendingCopies() { return _copies; }

    /// Between frames: drops the textures of pictures that are gone, and starts afresh if the pages
    /// have run over.
    void tidy();
    void clear();

private:
    struct Slot {
        const Picture* picture = nullptr;
        /// Keeps another picture from getting the same address.
        std::weak_ptr<Picture> owner;
        Place place;
    };
    struct Shelf {
        int texture = 0;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Place add(Picture& picture);
    Place addToPage(Picture& picture);
    Shelf& shelfFor(int width, int height);
    int addTexture(Texture texture);

    int _pageWidth;
    int _pageHeight;
    std::vector<Texture> _textures;
    std::vector<Slot> _slots;
    std::vector<Shelf> _shelves;
    std::vector<Copy> _copies;
    int _pages = 0;
    int _pagesAllowed;
    bool _startedAfresh = false;
    unsigned _serial = 0;
};

}  // namespace daytrip
