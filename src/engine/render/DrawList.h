#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Atlas.h"
#include "engine/render/Shading.h"

namespace daytrip {

/// What one frame draws: quads in screen space, in draw order, gathered into as few draw calls as
/// their textures and states allow. Whatever cannot be seen is left out. Needs no graphics context,
/// and allocates nothing once it has seen a frame of the same kind.
class DrawList {
public:
    struct Vertex {
        float x = 0;
        float y = 0;
        float u = 0;
        float v = 0;
        Pixel color;
    };
    /// Corners in order around the outline; a triangle repeats its last one.
    using Quad = std::array<Vertex, 4>;

    /// Each level of clipping has one bit of the stencil buffer.
    struct Stencil {
        enum class Use : std::uint8_t { Test, Set, Clear };
        Use use = Use::Test;
        /// The bits to compare with `wanted`, or to set or clear.
        std::uint8_t bits = 0;
        std::uint8_t wanted = 0;
        /// Bits are set only where the alpha is above this.
        float threshold = 0;
        bool operator==(const Stencil&) const = default;
    };

    /// A clip whose outline is one picture, or one plain shape, is tested while drawing what it
    /// clips, and needs no stencil.
    struct Mask {
        int texture = -1;  ///< In the atlas; -1 for a plain shape.
        /// From a screen point to the point of the outline: in the texture, or in the plain shape,
        /// which spans 0 to 1 both ways.
        Affine fromScreen;
        /// Nothing outside these bounds belongs to the outline.
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
        /// The outline's alpha is its texture's, times this.
        float alpha = 1;
        float threshold = 0;
        bool inverted = false;
    };

    /// One draw call.
    struct Batch {
        int texture = -1;  ///< In the atlas; -1 for plain colours.
        bool blended = true;
        /// Every quad shows its texels one to a pixel, on whole pixels, so needs no filtering.
        bool exact = false;
        /// Some quad's colour is not opaque white.
        bool tinted = false;
        const Shading* shading = nullptr;
        Stencil stencil;
        int mask = -1;  ///< Of `masks()`.
        int firstQuad = 0;
        int quadCount = 0;
    };

    /// A corner of a free shape: where it is, and which point of the picture it shows.
    struct Corner {
        Point position;
        Point source;
        Pixel color;
    };
    using Corners = std::array<Corner, 4>;

    static constexpr int kMostQuadsInBatch = 16384;
    static constexpr int kMostClipLevels = 8;

    /// `longestSide` limits the atlas pages; with 0 each picture is its own texture. With `masks`,
    /// clips become masks where they can.
    explicit DrawList(int longestSide = Atlas::kPageWidth, bool masks = false);

    /// Starts a frame that shows (0, 0) to `screen`.
    void begin(Size screen);
    /// Whether the scene may pass over what lay wholly off the screen when last drawn and has not
    /// changed since. On unless turned off, which only comparisons need.
    bool culls() const { return _culls; }
    void setCulling(bool culls) { _culls = culls; }

    /// The plain pictures that `drawAll()` shows, found without decoding them. The list is of no
    /// use afterwards, until the next `begin`.
    std::vector<std::weak_ptr<Picture>> survey(Size screen, auto&& drawAll) {
        begin(screen);
        _surveyed.emplace();
        drawAll();
        return std::move(*_surveyed);
    }

    /// Memory that this frame's walk reads. The next frame fetches it all into the cache at once
    /// before walking, as the walk would otherwise wait on it a piece at a time.
    void willRead(const void* start, std::size_t bytes) {
        _read.push_back({reinterpret_cast<std::uintptr_t>(start), bytes});
    }

    /// Whether any of the rectangle could be seen. Asking counts as drawing there for `extentOf`.
    bool sees(const Affine& toScreen, const Rect& rect);
    /// The part of the screen that can be drawn to now.
    Rect view() const;

    /// The box on the screen around all that `drawAll()` asks to draw, seen or not, and one pixel
    /// more each way; empty when it asks for nothing. The boxes that `sees` was asked about count
    /// too.
    Rect extentOf(auto&& drawAll) {
        const Edges outer = std::exchange(_asked, {});
        drawAll();
        const Edges asked = std::exchange(_asked, outer);
        ask(asked);
        if (asked.empty()) {
            return {};
        }
        return {asked.left - 1, asked.bottom - 1, asked.right - asked.left + 2,
                asked.top - asked.bottom + 2};
    }

    /// A picture with its lower left corner at the origin, multiplied by `color`. A colour with
    /// more light than alpha adds to what is behind it.
    void picture(Picture& picture, const Affine& toScreen, Pixel color) {
        this->picture(picture, picture.size(), toScreen, color);
    }
    /// The same when the picture's size is at hand: the picture is read only if it can be seen.
    void picture(Picture& picture, Size size, const Affine& toScreen, Pixel color);
    /// The same through a shader. `shading` must last until the frame is drawn.
    void shaded(Picture& picture, const Affine& toScreen, Pixel color, const Shading& shading);
    /// Only the part of the picture inside `part`, which counts from its lower left corner.
    void part(Picture& picture, const Rect& part, const Affine& toScreen, Pixel color);
    /// The picture repeated over `area` from the upper left corner.
    void tiles(Picture& picture, Size area, const Affine& toScreen, Pixel color);
    void fill(const Rect& rect, const Affine& toScreen, Pixel color);
    /// A free shape in screen space; in plain colours when `picture` is null.
    void shape(Picture* picture, const Corners& corners);

    /// Clipping: `drawStencil()` draws the outline, then `drawContent()` what shows only inside it
    /// (outside when inverted). The outline is where the alpha is above the threshold.
    void clip(double threshold, bool inverted, auto&& drawStencil, auto&& drawContent) {
        if (_clipLevel == kMostClipLevels || _stencil.use != Stencil::Use::Test) {
            drawContent();
            return;
        }
        Clip clip = beginStencil(threshold);
        drawStencil();
        if (beginMask(clip, inverted)) {
            drawContent();
            endMask(clip);
            return;
        }
        if (beginContent(clip, inverted)) {
            drawContent();
        }
        endClip(clip);
    }

    std::span<const Quad> quads() const { return _quads; }
    std::span<const Batch> batches() const { return _batches; }
    std::span<const Mask> masks() const { return _masks; }
    Atlas& atlas() { return _atlas; }
    int drawCalls() const { return static_cast<int>(_batches.size()); }
    /// The pixels covered, over the screen's area.
    double screensFilled() const { return _screenArea > 0 ? _filled / _screenArea : 0; }

private:
    /// An upright box by its edges.
    struct Edges {
        double left = 0;
        double bottom = 0;
        double right = 0;
        double top = 0;

        bool empty() const { return !(left < right && bottom < top); }
        double area() const { return empty() ? 0 : (right - left) * (top - bottom); }
        Edges within(const Edges& limit) const;
        static Edges around(const Affine& toScreen, const Edges& local);
        /// The same, quicker, for a transform that neither turns nor skews.
        static Edges aroundUpright(const Affine& toScreen, const Edges& local);
        static Edges around(std::span<const Quad> quads);
    };
    struct Style {
        Atlas::Place place;
        Pixel color;
        bool blended = true;
        const Shading* shading = nullptr;
        bool exact = false;
    };
    /// What to go back to after clipping.
    struct Clip {
        Stencil stencil;
        Edges view;
        std::size_t quads = 0;
        std::size_t batches = 0;
        double filled = 0;
        /// Where the outline set bits, and the part of that which can be seen.
        Edges set;
        Edges outline;
        std::size_t quadsBeforeContent = 0;
    };

    /// Widens the box around what has been asked for.
    void ask(const Edges& box) {
        if (box.empty()) {
            return;
        }
        _asked = _asked.empty()
                     ? box
                     : Edges{std::min(_asked.left, box.left), std::min(_asked.bottom, box.bottom),
                             std::max(_asked.right, box.right), std::max(_asked.top, box.top)};
    }
    void addPicture(Picture& picture, const Edges& part, const Affine& fromPixels, Pixel color,
                    double areaOfWhole);
    void addBlock(const Edges& block, const Affine& toScreen, const Style& style);
    void addUprightBlock(const Edges& block, const Affine& toScreen, const Style& style);
    void addQuad(const Quad& quad, const Style& style);
    bool skipsBlending(int texture, double area) const;
    int currentTexture() const { return _batches.empty() ? -1 : _batches.back().texture; }

    Clip beginStencil(double threshold);
    /// Turns the outline just drawn into a mask, if it can; then the content follows.
    bool beginMask(Clip& clip, bool inverted);
    void endMask(const Clip& clip);
    /// The mask that the outline's quads make, if they make one.
    std::optional<Mask> maskOf(const Clip& clip) const;
    bool beginContent(Clip& clip, bool inverted);
    void endClip(const Clip& clip);

    Atlas _atlas;
    std::vector<Quad> _quads;
    std::vector<Batch> _batches;
    std::vector<Mask> _masks;
    bool _makesMasks = false;
    bool _culls = true;
    int _mask = -1;
    std::optional<std::vector<std::weak_ptr<Picture>>> _surveyed;
    Edges _view;
    Edges _screen;
    Edges _asked;
    /// Kept as a number, not a pointer: by the next frame the memory may be freed, and it is only
    /// ever fetched, never read.
    struct Read {
        std::uintptr_t start;
        std::size_t bytes;
    };
    /// By the last frame's walk, and by this one's.
    std::vector<Read> _lastRead;
    std::vector<Read> _read;
    /// Of the outline being drawn: where in the atlas its first picture is, and whether another
    /// picture followed.
    std::optional<Atlas::Place> _outlinePlace;
    bool _outlineMixed = false;
    Stencil _stencil;
    int _clipLevel = 0;
    double _screenArea = 0;
    double _filled = 0;
    /// Of `_filled`: before the last call's first quad, and after the last quad.
    double _filledBeforeBatch = 0;
    double _filledAfterQuad = 0;
};

}  // namespace daytrip
