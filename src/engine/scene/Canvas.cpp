/*
 * Paints in main memory on a picture that the canvas, being a sprite, shows as its own. Stamping,
 * painting and erasing go through `apply`, which gathers shapes in the draw list and rasterizes
 * them onto the surface at once. `fill` and `show` write the pixels directly, and `load` ends in
 * `show`. Stamps and `load` reach their files through the current stage, so there must be one.
 */
#include "engine/scene/Canvas.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/Stage.h"

namespace daytrip {

namespace {
constexpr int kNoPages = 0;

// Rounds up, so 10.2 becomes 11; zero, negative and NaN lengths give 0. The limit is applied
// before the cast, which would be undefined for a number too large for an int.
int wholePixels(double length) {
    return length > 0 ? static_cast<int>(std::ceil(std::min(length, 1.0 * Bitmap::kLongestSide)))
                      : 0;
}

void addStamp(DrawList& list, std::string_view path, Point at, double scale, Color tint) {
    Picture& picture = *Stage::current().pictures().get(path);
    // A picture of 40 x 20 at scale 2 with its middle on (100, 50) gets its corner at (60, 30) and
    // reaches to (140, 70).
    const Point corner = at - Point{picture.width(), picture.height()} * (scale / 2);
    list.picture(picture, {scale, 0, 0, scale, corner.x, corner.y}, Pixel::of(tint));
}
}  // namespace

Canvas::Canvas(Size size)
    : _surface(
          std::make_shared<Picture>(Bitmap(wholePixels(size.width), wholePixels(size.height)))),
      _list(std::make_unique<DrawList>(kNoPages)) {
    setPicture(_surface);
}

Canvas::~Canvas() = default;

// The shapes are the same for painting and erasing; the blend alone decides whether they add to
// the surface or take away from it.
void Canvas::apply(bool erasing, auto&& addToList) {
    _list->begin(_surface->size());
    addToList(*_list);
    rasterize(*_list, *_surface, erasing ? Blend::Erase : Blend::Over);
}

Canvas& Canvas::stamp(std::string_view path, Point at, double scale, Color tint) {
    apply(false, [&](DrawList& list) { addStamp(list, path, at, scale, tint); });
    return *this;
}

Canvas& Canvas::erase(std::string_view path, Point at, double scale) {
    apply(true, [&](DrawList& list) { addStamp(list, path, at, scale, kWhite); });
    return *this;
}

Canvas& Canvas::paint(Node& node) {
    // The node starts from an empty transform and full alpha, so the canvas's own place and
    // opacity on the stage do not enter the painting.
    apply(false, [&](DrawList& list) { node.visit(list, {}, 1); });
    return *this;
}

Canvas& Canvas::erase(Node& node) {
    apply(true, [&](DrawList& list) { node.visit(list, {}, 1); });
    return *this;
}

Canvas& Canvas::fill(Color color, double alpha) {
    _surface->change(_surface->box()) =
        Bitmap(_surface->width(), _surface->height(), Pixel::of(color, alpha));
    return *this;
}

bool Canvas::load(std::string_view path) {
    Files& files = Stage::current().files();
    const std::string name(path);
    const std::optional<std::string> file = files.exists(path) ? files.read(path) : std::nullopt;
    // A picture that was of no use is not decoded again, as the decoder has its say each time.
    if (!file || files.isUnusable(name, *file)) {
        return false;
    }
    // A larger picture would only be cut down to the canvas, and decoding it could take any amount
    // of memory; it is refused before that. So is a damaged one, of which the decoder would log a
    // line of its own.
    const std::optional<PixelBox> extent = Bitmap::measurePng(*file);
    // The order matters: the size is measured first, the file checked for damage next, and
    // decoding comes last. A canvas of 300 x 200 accepts 300 x 200 or less, but not 301 x 10.
    const bool fits = extent && extent->width() <= _surface->width() &&
                      extent->height() <= _surface->height() && Bitmap::isWholePng(*file);
    const std::optional<Bitmap> loaded = fits ? Bitmap::fromPng(*file) : std::nullopt;
    if (!loaded) {
        files.reportUnusable(
            name, *file,
            fmt::format("The picture {} is left out: it is no PNG of at most {} x {} pixels", path,
                        _surface->width(), _surface->height()));
        return false;
    }
    show(*loaded);
    return true;
}

Canvas& Canvas::show(const Bitmap& picture) {
    Bitmap& pixels = _surface->change(_surface->box());
    // A positive offset crops and a negative one leaves a margin. On a canvas 100 wide, a picture
    // 60 wide gives -20, so its columns land on 20 to 79, and `at` is asked for places outside the
    // picture for the rest; one 140 wide gives 20 and loses 20 columns on either side.
    const int left = (picture.width() - pixels.width()) / 2;
    const int top = (picture.height() - pixels.height()) / 2;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            pixels.row(y)[x] = picture.at(left + x, top + y);
        }
    }
    return *this;
}

const Bitmap& Canvas::pixels() const {
    return _surface->pixels();
}

bool Canvas::save(const std::string& absolutePath) const {
    // A canvas without pixels answers false before anything is encoded or written.
    return !_surface->empty() && Files::writeAtomically(absolutePath, pixels().toPng());
}

int Canvas::alphaAt(Point local) const {
    return _surface->pixelAt(local).a;
}

Color Canvas::colorAt(Point local) const {
    return _surface->pixelAt(local).color();
}

}  // namespace daytrip
