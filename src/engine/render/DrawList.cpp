/*
 * Turns a frame's pictures, tiles, fills and free shapes into quads, and joins neighbouring quads
 * of like state into batches without changing their order. begin() resets the frame; the drawing
 * methods then report their bounds through ask(), drop what is out of view and end in addQuad(). A
 * running sum of the filled area helps decide where an extra call pays off. A clip starts with
 * beginStencil() and its outline, then goes on with beginMask() and endMask() or, where that
 * returns false, with beginContent() and endClip(). Clips share the view, stencil and level, so
 * they must end innermost first.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace daytrip {

namespace {
/// The share of the screen from which a quicker way to fill it is worth a draw call of its own.
constexpr double kWorthACall = 0.06;
constexpr std::size_t kCacheLine = 64;
/// Once a frame has this many calls, none is spent on filling quicker.
constexpr int kCallsToSpend = 56;
/// The share of the screen from which pictures on whole pixels get a call of their own.
constexpr double kWorthExactCall = 0.02;
constexpr double kMostTiles = 20'000;
// Starting bounds from this, inside out, lets the first point replace all four edges.
constexpr double kEndless = std::numeric_limits<double>::infinity();

float narrow(double number) {
    return static_cast<float>(number);
}

// Mirrored transforms count as upright, so a and d may be negative.
bool isUpright(const Affine& transform) {
    return transform.b == 0 && transform.c == 0;
}

/// A transform at the picture's own size, moved onto whole pixels, where texels show as they are
/// instead of blurred between two pixels. Halves round up, and what falls a hair short of a half
/// counts as one, so that the blocks and tiles of one picture, and pieces placed whole pixels
/// apart, still meet.
Affine onWholePixels(const Affine& transform) {
    if (!isUpright(transform) || std::abs(transform.a) != 1 || std::abs(transform.d) != 1) {
        return transform;
    }
    constexpr double kHair = 1e-6;
    Affine snapped = transform;
    // 2.5 and 2.4999999 both become 3, while 2.49 becomes 2. Without the hair the first two would
    // land a pixel apart and leave a gap.
    snapped.tx = std::floor(transform.tx + 0.5 + kHair);
    snapped.ty = std::floor(transform.ty + 0.5 + kHair);
    return snapped;
}

/// Makes a transform start from pixel coordinates, which count down from `height`.
Affine fromPixels(const Affine& toScreen, double height) {
    // With no turn and a height of 10, pixel row 0 goes to y = 10 and row 10 to y = 0.
    const Point top = toScreen.apply({0, height});
    return {toScreen.a, toScreen.b, -toScreen.c, -toScreen.d, top.x, top.y};
}

bool isWhole(double number) {
    return std::floor(number) == number;
}

// Compares contents, so equal shadings at different addresses can share a batch. Batches keep the
// address, so a Shading has to outlive their use.
bool sameShading(const Shading* one, const Shading* other) {
    return one == other || (one && other && *one == *other);
}
}  // namespace

DrawList::Edges DrawList::Edges::within(const Edges& limit) const {
    return {std::max(left, limit.left), std::max(bottom, limit.bottom),
            std::min(right, limit.right), std::min(top, limit.top)};
}

DrawList::Edges DrawList::Edges::around(const Affine& toScreen, const Edges& local) {
    const double halfWidth = (local.right - local.left) / 2;
    const double halfHeight = (local.top - local.bottom) / 2;
    const Point center = toScreen.apply({local.left + halfWidth, local.bottom + halfHeight});
    // Each side adds its share to the reach whichever way it points. A box of 10 by 4 after a
    // quarter turn reaches 2 sideways and 5 up and down from its centre.
    const double reachX = std::abs(toScreen.a) * halfWidth + std::abs(toScreen.c) * halfHeight;
    const double reachY = std::abs(toScreen.b) * halfWidth + std::abs(toScreen.d) * halfHeight;
    return {center.x - reachX, center.y - reachY, center.x + reachX, center.y + reachY};
}

// Leaves out b and c, so it holds for upright transforms only. Taking the smaller and larger value
// puts the edges of a mirrored box in order.
DrawList::Edges DrawList::Edges::aroundUpright(const Affine& toScreen, const Edges& local) {
    const double left = toScreen.a * local.left + toScreen.tx;
    const double right = toScreen.a * local.right + toScreen.tx;
    const double bottom = toScreen.d * local.bottom + toScreen.ty;
    const double top = toScreen.d * local.top + toScreen.ty;
    return {std::min(left, right), std::min(bottom, top), std::max(left, right),
            std::max(bottom, top)};
}

DrawList::Edges DrawList::Edges::around(std::span<const Quad> quads) {
    // With no quads the result stays inside out, left above right.
    Edges edges{kEndless, kEndless, -kEndless, -kEndless};
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) {
            edges = {
                std::min<double>(edges.left, vertex.x), std::min<double>(edges.bottom, vertex.y),
                std::max<double>(edges.right, vertex.x), std::max<double>(edges.top, vertex.y)};
        }
    }
    return edges;
}

DrawList::DrawList(int longestSide, bool masks) : _atlas(longestSide), _makesMasks(masks) {}

void DrawList::begin(Size screen) {
    // The reads noted during the last frame are fetched ahead, on the expectation that this frame
    // needs much of the same memory.
    std::swap(_lastRead, _read);
    _read.clear();
    // Fetching memory that has since been freed does no harm.
    for (const Read& read : _lastRead) {
        for (std::size_t line = 0; line < read.bytes; line += kCacheLine) {
            __builtin_prefetch(reinterpret_cast<const void*>(read.start + line));
        }
    }
    // Tidying may empty pages, so it has to come before this frame asks for its first place.
    _atlas.tidy();
    _quads.clear();
    _batches.clear();
    _masks.clear();
    _mask = -1;
    _surveyed.reset();
    _view = {0, 0, screen.width, screen.height};
    _screen = _view;
    _stencil = {};
    _clipLevel = 0;
    _screenArea = _view.area();
    // _filled sums the area drawn so far; the other two hold its value when the newest batch was
    // opened and after the newest quad. Their difference is the area of that batch.
    _filled = 0;
    _filledBeforeBatch = 0;
    _filledAfterQuad = 0;
    _asked = {};
}

bool DrawList::sees(const Affine& toScreen, const Rect& rect) {
    const Edges bounds = Edges::around(toScreen, {rect.x, rect.y, rect.right(), rect.top()});
    // Bounds are reported before the view is tested, so this covers what lies outside it too.
    ask(bounds);
    return !bounds.within(_view).empty();
}

Rect DrawList::view() const {
    return {_view.left, _view.bottom, _view.right - _view.left, _view.top - _view.bottom};
}

// Every sprite of every frame comes this way, so what it calls is built into it.
[[gnu::flatten]] void DrawList::picture(Picture& picture, Size size, const Affine& toScreen,
                                        Pixel color) {
    const Edges whole{0, 0, size.width, size.height};
    const Edges bounds = isUpright(toScreen) ? Edges::aroundUpright(toScreen, whole)
                                             : Edges::around(toScreen, whole);
    ask(bounds);
    const double area = bounds.within(_view).area();
    if (area == 0 || color == Pixel{}) {
        return;
    }
    // During a survey, visible pictures are listed instead of drawn, and take no room in the
    // atlas.
    if (_surveyed) {
        _surveyed->push_back(picture.weak_from_this());
    } else {
        addPicture(picture, whole, fromPixels(toScreen, whole.top), color, area);
    }
}

void DrawList::shaded(Picture& picture, const Affine& toScreen, Pixel color,
                      const Shading& shading) {
    if (color == Pixel{} || !sees(toScreen, {0, 0, picture.width(), picture.height()})) {
        return;
    }
    // A shader may show any pixel anywhere, so nothing is trimmed.
    addBlock({0, 0, double(picture.width()), double(picture.height())},
             fromPixels(toScreen, picture.height()),
             {.place = _atlas.placeAlone(picture), .color = color, .shading = &shading});
}

void DrawList::part(Picture& picture, const Rect& part, const Affine& toScreen, Pixel color) {
    const double height = picture.height();
    // Pixel rows count from the top: in a picture 100 high, a part from y = 20 to 50 takes rows 50
    // to 80.
    const Edges pixels{part.x, height - part.top(), part.right(), height - part.y};
    const Affine transform = fromPixels(toScreen, height);
    const Edges bounds = Edges::around(transform, pixels);
    ask(bounds);
    const double area = bounds.within(_view).area();
    if (area > 0 && color != Pixel{} && !picture.empty()) {
        addPicture(picture, pixels, transform, color, area);
    }
}

void DrawList::tiles(Picture& picture, Size area, const Affine& toScreen, Pixel color) {
    const Edges whole{0, 0, area.width, area.height};
    // Once for all tiles, stretched or not, so that they meet each other and the pictures around.
    const Affine transform = onWholePixels(fromPixels(toScreen, area.height));
    const Edges bounds = Edges::around(transform, whole);
    ask(bounds);
    const double seenArea = bounds.within(_view).area();
    if (picture.empty() || color == Pixel{} || seenArea == 0) {
        return;
    }
    // The view is taken back into the area's own coordinates, so that the loops visit just the
    // tiles that can show.
    const Edges seen = Edges::around(transform.inverse(), _view).within(whole);
    const Coverage& coverage = picture.coverage();
    // A picture whose columns are alike is stretched over the full width as one tile instead of
    // being repeated; the same goes for rows and height.
    const double width = coverage.sameColumns ? area.width : picture.width();
    const double height = coverage.sameRows ? area.height : picture.height();
    // Adds up columns, rows and tiles before any loop runs: 640 by 480 in tiles of 32 gives 20 +
    // 15 + 300 = 335. Written as a negation so that a NaN is turned away as well.
    if (!((seen.right - seen.left) / width + (seen.top - seen.bottom) / height +
              seen.area() / (width * height) <
          kMostTiles)) {
        return;
    }
    const double stretchX = width / picture.width();
    const double stretchY = height / picture.height();
    // Positions come from multiplying the index, as adding up widths would gather rounding errors.
    // Cutting off the fraction finds the first tile that is touched, since seen never starts below
    // 0.
    for (auto row = std::int64_t(seen.bottom / height); double(row) * height < seen.top; ++row) {
        for (auto column = std::int64_t(seen.left / width); double(column) * width < seen.right;
             ++column) {
            const Point corner{double(column) * width, double(row) * height};
            // Limits a tile to what is left of the area, in the picture's own pixels: with tiles
            // of 32 in a width of 100, the fourth starts at 96 and shows 4.
            const Edges part{0, 0, (area.width - corner.x) / stretchX,
                             (area.height - corner.y) / stretchY};
            addPicture(picture, part,
                       transform * Affine{stretchX, 0, 0, stretchY, corner.x, corner.y}, color,
                       seenArea);
        }
    }
}

void DrawList::fill(const Rect& rect, const Affine& given, Pixel color) {
    // On the same pixels as pictures next to it.
    const Affine toScreen = onWholePixels(given);
    const Edges block{rect.x, rect.y, rect.right(), rect.top()};
    const Edges bounds = Edges::around(toScreen, block);
    ask(bounds);
    const double area = bounds.within(_view).area();
    if (area == 0 || color == Pixel{}) {
        return;
    }
    // A large fill gets a call without a texture, which can skip blending if the colour is opaque.
    // A small one uses the white block of the current page and counts as blended, so that it can
    // join the sprites around it.
    const bool ownCall = area >= kWorthACall * _screenArea;
    addBlock(block, toScreen,
             {.place = ownCall ? Atlas::Place{} : _atlas.white(currentTexture()),
              .color = color,
              .blended = !ownCall || color.a < 255});
}

void DrawList::shape(Picture* picture, const Corners& corners) {
    Quad quad;
    double twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point here = corners[i].position;
        const Point next = corners[(i + 1) % corners.size()].position;
        // The cross products of neighbouring corners add up to twice the area, with a sign for the
        // direction, so the corners must follow the outline.
        twiceArea += here.x * next.y - next.x * here.y;
        quad[i] = {.x = narrow(here.x), .y = narrow(here.y), .color = corners[i].color};
    }
    const Edges bounds = Edges::around({&quad, 1});
    ask(bounds);
    const double seen = bounds.within(_view).area();
    // An infinite or NaN corner spoils the sum, and the shape is dropped here.
    if (seen == 0 || !std::isfinite(twiceArea) || (picture && picture->empty())) {
        return;
    }
    // A shape may show the transparent margin too, which pages leave out.
    const Atlas::Place place = !picture ? _atlas.white(currentTexture())
                               : picture->coverage().bounds == picture->box()
                                   ? _atlas.place(*picture)
                                   : _atlas.placeAlone(*picture);
    const double height = picture ? picture->height() : 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Without a picture both steps per pixel are 0, so the four corners share one white texel.
        // With one, source.y counts from the bottom and v from the top, hence the subtraction from
        // the height.
        quad[i].u = place.u + narrow(corners[i].source.x) * place.uPerPixel;
        quad[i].v = place.v + narrow(height - corners[i].source.y) * place.vPerPixel;
    }
    // An estimate: the shape's area times the share of its bounds that is in view. An area of 50
    // whose bounds are a quarter visible counts as 12.5.
    _filled += std::abs(twiceArea) / 2 * seen / bounds.area();
    addQuad(quad, {.place = place});
}

/// `areaOfWhole` is the part of the screen that this and the like pictures after it cover.
void DrawList::addPicture(Picture& picture, const Edges& part, const Affine& fromPixels,
                          Pixel color, double areaOfWhole) {
    const Coverage& coverage = picture.coverage();
    if (coverage.bounds.empty()) {
        return;
    }
    Style style{.place = _atlas.place(picture), .color = color};
    const auto blockOf = [&](const PixelBox& box) {
        const Edges block{double(box.left), double(box.top), double(box.right), double(box.bottom)};
        return block.within(part);
    };
    // Applies the picture's opaque share to the area covered: if half its box is opaque, 300,000
    // pixels count as 150,000.
    const double opaqueArea = areaOfWhole * coverage.opaqueArea / picture.box().area();
    // Turned blocks would not meet exactly, and hairlines would show between them.
    if (!isUpright(fromPixels)) {
        // A turned picture is drawn as one block, so it goes without blending only if that block
        // is opaque throughout.
        style.blended = color.a < 255 || !coverage.blended.empty() || coverage.opaque.size() > 1 ||
                        !skipsBlending(style.place.texture, opaqueArea);
        addBlock(blockOf(coverage.bounds), fromPixels, style);
        return;
    }
    // Takes style by reference, so the blocks pick up whatever blended is set to when they are
    // added.
    const auto add = [&](const PixelBox& box) { addUprightBlock(blockOf(box), fromPixels, style); };
    // Tiles with a soft part would take two calls each.
    const bool splits =
        coverage.blended.empty() ||
        picture.box().area() * std::abs(fromPixels.a * fromPixels.d) >= kWorthACall * _screenArea;
    // If splitting does not pay, the opaque blocks are blended too and can share a call with the
    // soft ones. The blocks do not overlap, so drawing the opaque ones first changes nothing in
    // the picture.
    style.blended = color.a < 255 || !splits || !skipsBlending(style.place.texture, opaqueArea);
    std::ranges::for_each(coverage.opaque, add);
    style.blended = true;
    std::ranges::for_each(coverage.blended, add);
}

bool DrawList::skipsBlending(int texture, double area) const {
    // A large area is worth a new call as long as the frame has calls to spend.
    if (area >= kWorthACall * _screenArea && drawCalls() < kCallsToSpend) {
        return true;
    }
    // Going on with an unblended batch of the same texture costs no extra call, however small the
    // area.
    return !_batches.empty() && !_batches.back().blended && currentTexture() == texture;
}

void DrawList::addBlock(const Edges& block, const Affine& toScreen, const Style& style) {
    if (block.empty()) {
        return;
    }
    const Edges bounds = Edges::around(toScreen, block);
    const Edges seen = bounds.within(_view);
    const double determinant = toScreen.a * toScreen.d - toScreen.b * toScreen.c;
    // isnormal() turns away zero, infinite and NaN determinants, so the division and the inverse
    // below are well defined.
    if (seen.empty() || !std::isnormal(determinant)) {
        return;
    }
    const Atlas::Place& place = style.place;
    const auto vertex = [&](double x, double y) {
        const Point at = toScreen.apply({x, y});
        return Vertex{narrow(at.x), narrow(at.y), place.u + narrow(x) * place.uPerPixel,
                      place.v + narrow(y) * place.vPerPixel, style.color};
    };
    Edges shown = block;
    if (!isUpright(toScreen)) {
        // A turned block is sent whole, so its visible area is estimated from the share of its
        // bounds in view.
        _filled += block.area() * std::abs(determinant) * seen.area() / bounds.area();
    } else {
        _filled += seen.area();
        if (seen.area() < bounds.area()) {
            // Trimmed in the block's own coordinates, from which vertex() works out both position
            // and texture point, so the picture does not shift.
            shown = Edges::around(toScreen.inverse(), _view).within(block);
        }
    }
    // The corners go around the outline, so corners 1 and 3 are the neighbours of corner 0, which
    // mapOf() relies on.
    addQuad({vertex(shown.left, shown.bottom), vertex(shown.right, shown.bottom),
             vertex(shown.right, shown.top), vertex(shown.left, shown.top)},
            style);
}

void DrawList::addUprightBlock(const Edges& block, const Affine& given, const Style& style) {
    if (block.empty()) {
        return;
    }
    // Such pixels need no filtering either.
    const Affine toScreen = onWholePixels(given);
    // From here on the steps are those of addBlock(), without the terms for turning and with each
    // edge worked out once for two corners.
    const Edges bounds = Edges::aroundUpright(toScreen, block);
    const Edges seen = bounds.within(_view);
    if (seen.empty() || !std::isnormal(toScreen.a * toScreen.d)) {
        return;
    }
    _filled += seen.area();
    const Edges shown = seen.area() < bounds.area()
                            ? Edges::around(toScreen.inverse(), _view).within(block)
                            : block;
    const float left = narrow(toScreen.a * shown.left + toScreen.tx);
    const float right = narrow(toScreen.a * shown.right + toScreen.tx);
    const float bottom = narrow(toScreen.d * shown.bottom + toScreen.ty);
    const float top = narrow(toScreen.d * shown.top + toScreen.ty);
    const Atlas::Place& place = style.place;
    const float u0 = place.u + narrow(shown.left) * place.uPerPixel;
    const float u1 = place.u + narrow(shown.right) * place.uPerPixel;
    const float v0 = place.v + narrow(shown.bottom) * place.vPerPixel;
    const float v1 = place.v + narrow(shown.top) * place.vPerPixel;
    const Pixel color = style.color;
    // Edges on whole pixels are not enough: trimmed at the view, they may be, while the texels
    // between them still fall between pixels.
    Style exact = style;
    exact.exact = std::abs(toScreen.a) == 1 && std::abs(toScreen.d) == 1 && isWhole(left) &&
                  isWhole(right) && isWhole(bottom) && isWhole(top) && isWhole(shown.left) &&
                  isWhole(shown.right) && isWhole(shown.bottom) && isWhole(shown.top);
    addQuad({Vertex{left, bottom, u0, v0, color}, Vertex{right, bottom, u1, v0, color},
             Vertex{right, top, u1, v1, color}, Vertex{left, top, u0, v1, color}},
            exact);
}

void DrawList::addQuad(const Quad& quad, const Style& style) {
    const bool inStencil = _stencil.use != Stencil::Use::Test;
    // Quads that set or clear stencil bits count as blended and drop shading and mask, so that
    // opaque and soft parts of one outline can share a batch.
    const bool blended = style.blended || inStencil;
    const Shading* shading = inStencil ? nullptr : style.shading;
    const int mask = inStencil ? -1 : _mask;
    // A mask may share the texture, which then must be filtered.
    const bool exact = style.exact && !shading && !inStencil && mask < 0;
    // Leaves out exactness and the quad limit, which are weighed separately below.
    const auto joins = [&](const Batch& batch) {
        return batch.texture == style.place.texture && batch.blended == blended &&
               batch.stencil == _stencil && batch.mask == mask &&
               sameShading(batch.shading, shading);
    };
    Batch* last = _batches.empty() ? nullptr : &_batches.back();
    // Exact quads get calls of their own, as they are quicker to draw unfiltered, unless too few
    // pixels would be drawn so; then they join the filtered call, which shows their texels as well.
    if (last && last->exact && !exact && joins(*last) &&
        _filledAfterQuad - _filledBeforeBatch < kWorthExactCall * _screenArea) {
        // With less than 2% of the screen filled, the exact batch becomes a filtered one, so the
        // new quad can join it instead of opening another.
        last->exact = false;
        if (_batches.size() > 1) {
            Batch& before = _batches[_batches.size() - 2];
            if (!before.exact && joins(before) &&
                before.quadCount + last->quadCount < kMostQuadsInBatch) {
                // Both batches lie next to each other in _quads, so adding the counts is enough.
                // The limit was tested with < so that the new quad still has room.
                before.quadCount += last->quadCount;
                before.tinted = before.tinted || last->tinted;
                _batches.pop_back();
                // pop_back() has ended the batch that last pointed to.
                last = &before;
            }
        }
    }
    if (!last || !joins(*last) || last->exact != exact || last->quadCount == kMostQuadsInBatch) {
        _batches.push_back({style.place.texture, blended, exact, false, shading, _stencil, mask,
                            static_cast<int>(_quads.size())});
        // Callers add a quad's area to _filled before they come here, so the batch starts from the
        // sum after the previous quad.
        _filledBeforeBatch = _filledAfterQuad;
    }
    if (inStencil && _stencil.use == Stencil::Use::Set) {
        // Different places mean that one map from screen to texture cannot be relied on for the
        // whole outline, and maskOf() then refuses.
        _outlineMixed = _outlineMixed || (_outlinePlace && *_outlinePlace != style.place);
        _outlinePlace = style.place;
    }
    Batch& batch = _batches.back();
    // Free shapes, whose corners have colours of their own, have no colour in their style.
    batch.tinted = batch.tinted || style.color != Pixel::of(kWhite);
    ++batch.quadCount;
    _quads.push_back(quad);
    _filledAfterQuad = _filled;
}

DrawList::Clip DrawList::beginStencil(double threshold) {
    // Notes where the outline starts in the quads and batches, so that beginMask() or endClip()
    // can cut it off again.
    const Clip clip{_stencil, _view, _quads.size(), _batches.size(), _filled};
    _stencil = {.use = Stencil::Use::Set,
                .bits = static_cast<std::uint8_t>(1U << _clipLevel),
                .threshold = narrow(threshold)};
    ++_clipLevel;
    _outlinePlace.reset();
    _outlineMixed = false;
    return clip;
}

namespace {
/// The affine map that takes each corner's position to `point(corner)`, from three of them.
std::optional<Affine> mapOf(const DrawList::Quad& quad, auto&& point) {
    const DrawList::Vertex& origin = quad[0];
    const double ax = quad[1].x - origin.x;
    const double ay = quad[1].y - origin.y;
    const double bx = quad[3].x - origin.x;
    const double by = quad[3].y - origin.y;
    const double determinant = ax * by - ay * bx;
    // The sides are parallel or have no length, so no map exists.
    if (determinant == 0) {
        return std::nullopt;
    }
    const Point p0 = point(0);
    const Point p1 = point(1);
    const Point p3 = point(3);
    // What one step along each side does, then undone for one step in x and in y.
    const Affine sides{p1.x - p0.x, p1.y - p0.y, p3.x - p0.x, p3.y - p0.y, p0.x, p0.y};
    const Affine steps{
        by / determinant, -ay / determinant, -bx / determinant, ax / determinant, 0, 0};
    // For a plain box at (10, 20), 100 wide and 50 high, the scales come out as 0.01 and 0.02, and
    // the shift below as -0.1 and -0.4, which takes its first corner to (0, 0).
    Affine map = sides * steps;
    const Point shift = map.apply({origin.x, origin.y});
    map.tx += p0.x - shift.x;
    map.ty += p0.y - shift.y;
    return map;
}
}  // namespace

std::optional<DrawList::Mask> DrawList::maskOf(const Clip& clip) const {
    const std::span<const Quad> outline = quads().subspan(clip.quads);
    // Pictures side by side in the atlas may fit one map, with their borders between them.
    if (!_makesMasks || _mask >= 0 || _outlineMixed || outline.empty() ||
        std::ranges::any_of(batches().subspan(clip.batches), [&](const Batch& batch) {
            return batch.texture != _batches[clip.batches].texture;
        })) {
        // Having no mask is no error, as the stencil serves instead. Masks do not nest, because a
        // batch holds a single mask index.
        return std::nullopt;
    }
    const Quad& first = outline.front();
    // Small plain boxes show one white texel.
    const bool plain =
        _batches[clip.batches].texture < 0 || std::ranges::all_of(outline, [&](const Quad& quad) {
            return std::ranges::all_of(quad, [&](const Vertex& corner) {
                return corner.u == first[0].u && corner.v == first[0].v;
            });
        });
    const int texture = plain ? -1 : _batches[clip.batches].texture;
    // Several plain boxes would each need their own map onto 0 to 1.
    if (plain && outline.size() > 1) {
        return std::nullopt;
    }
    // A plain shape spans 0 to 1 between its corners.
    constexpr std::array<Point, 4> kPlainCorners{Point{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const auto sourceOf = [&](const Quad& quad, std::size_t corner) {
        return plain ? kPlainCorners.at(corner) : Point{quad.at(corner).u, quad.at(corner).v};
    };
    const std::optional<Affine> map =
        mapOf(first, [&](std::size_t corner) { return sourceOf(first, corner); });
    if (!map || map->a * map->d - map->b * map->c == 0) {
        return std::nullopt;
    }
    // Within a hundredth of a texel, or of the plain shape.
    const Atlas::Texture* page = plain ? nullptr : &_atlas.textures()[std::size_t(texture)];
    const Size texels = page ? Size{double(page->width), double(page->height)} : Size{1, 1};
    Mask mask{.texture = texture,
              .fromScreen = *map,
              .alpha = float(first[0].color.a) / 255,
              .threshold = _stencil.threshold};
    Edges bounds{kEndless, kEndless, -kEndless, -kEndless};
    for (const Quad& quad : outline) {
        for (std::size_t corner = 0; corner < quad.size(); ++corner) {
            const Point source = sourceOf(quad, corner);
            const Point mapped = map->apply({quad.at(corner).x, quad.at(corner).y});
            // Corners that were not used to build the map are tested too, which refuses shapes
            // other than parallelograms. On a page 4032 wide, a hundredth of a texel is about
            // 0.0000025 in u. The alpha must agree as well, since the mask carries one value for
            // all corners.
            if (std::abs(mapped.x - source.x) * texels.width > 0.01 ||
                std::abs(mapped.y - source.y) * texels.height > 0.01 ||
                quad.at(corner).color.a != first[0].color.a) {
                return std::nullopt;
            }
            bounds = {std::min(bounds.left, source.x), std::min(bounds.bottom, source.y),
                      std::max(bounds.right, source.x), std::max(bounds.top, source.y)};
        }
    }
    mask.left = narrow(bounds.left);
    mask.bottom = narrow(bounds.bottom);
    mask.right = narrow(bounds.right);
    mask.top = narrow(bounds.top);
    return mask;
}

bool DrawList::beginMask(Clip& clip, bool inverted) {
    std::optional<Mask> mask = maskOf(clip);
    // Nothing has been changed yet, so the caller can go on with beginContent().
    if (!mask) {
        return false;
    }
    // Has to be measured before the outline's quads are thrown away in the next step.
    clip.outline = Edges::around(quads().subspan(clip.quads)).within(_view);
    _quads.resize(clip.quads);
    _batches.resize(clip.batches);
    _filled = clip.filled;
    _stencil = clip.stencil;
    // A mask needs no stencil bit, so the level is given back here and endMask() leaves it alone.
    --_clipLevel;
    mask->inverted = inverted;
    // Inverted content shows around the outline, so the view must not shrink to it.
    if (!inverted) {
        _view = clip.outline;
    }
    _mask = static_cast<int>(_masks.size());
    _masks.push_back(*mask);
    return true;
}

void DrawList::endMask(const Clip& clip) {
    // Going back to none is enough, as masks do not nest. The entry in _masks stays, because
    // batches refer to it by index.
    _mask = -1;
    _view = clip.view;
}

bool DrawList::beginContent(Clip& clip, bool inverted) {
    // Read before the outer stencil is put back below, which would lose it.
    const std::uint8_t bit = _stencil.bits;
    // A turned picture is not trimmed to the view, and may set bits outside it.
    clip.set = Edges::around(quads().subspan(clip.quads)).within(_screen);
    clip.outline = clip.set.within(_view);
    // endClip() compares against this to see whether any content was drawn.
    clip.quadsBeforeContent = _quads.size();
    _stencil = clip.stencil;
    if (clip.outline.empty()) {
        // With no outline in view there is nothing to show inside it, while inverted content shows
        // everywhere and needs no test of this bit.
        return inverted;
    }
    _stencil.bits |= bit;
    if (!inverted) {
        // bits says what is tested and wanted what must be found. Inside a clip with bit 1, a clip
        // with bit 2 tests 3 and wants 3; inverted, it tests 3 and wants 1.
        _stencil.wanted |= bit;
        _view = clip.outline;
    }
    return true;
}

void DrawList::endClip(const Clip& clip) {
    // Lowered first, so that the shift below yields the bit that beginStencil() gave this clip.
    --_clipLevel;
    _view = clip.view;
    if (_quads.size() == clip.quadsBeforeContent) {
        // Without content the outline is of no use, so it goes too and nothing has to be cleared.
        _quads.resize(clip.quads);
        _batches.resize(clip.batches);
        _filled = clip.filled;
    } else if (!clip.set.empty()) {
        _stencil = {.use = Stencil::Use::Clear,
                    .bits = static_cast<std::uint8_t>(1U << _clipLevel)};
        // addBlock() trims to the view, but bits may have been set outside it. Clearing over the
        // whole screen keeps them from reaching a later clip that uses the same bit.
        _view = _screen;
        addBlock(clip.set, {}, {.color = Pixel::of(kWhite)});
        _view = clip.view;
    }
    // Put back last, as the clearing block has to be added under the Clear state.
    _stencil = clip.stencil;
}

}  // namespace daytrip
