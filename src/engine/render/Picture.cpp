/*
 * Holds a picture's size from the start but its pixels and coverage only once they are needed. The
 * first decode yields both; pixels dropped by `returnPixels` are decoded again from the file bytes
 * at the next borrowing. A mutex lets one thread decode while others wait, and an atomic flag
 * spares later callers the lock.
 */
#include "engine/render/Picture.h"

#include <utility>

#include "engine/base/Error.h"

namespace daytrip {

Picture::Picture(std::string path, std::string file, int index)
    : _path(std::move(path)),
      _file(std::move(file)),
      _index(index),
      _box(Bitmap::measurePng(_file).value_or(PixelBox{})) {
    if (empty() && !_file.empty()) {
        logLine("not a usable picture: " + _path);
    }
}

Picture::Picture(Bitmap surface)
    : _box(surface.box()), _decodedOnce(true), _pixels(std::move(surface)), _keepPixels(true) {
    _coverage.bounds = _box;
    _coverage.blended = {_box};
}

Bitmap Picture::decode() const {
    if (empty()) {
        return {};
    }
    if (std::optional<Bitmap> bitmap = Bitmap::fromPng(_file)) {
        return std::move(*bitmap);
    }
    logLine("damaged picture: " + _path);
    return {width(), height()};
}

void Picture::decodeOnce() {
    const std::lock_guard lock(_decoding);
    if (!_decodedOnce) {
        _pixels = decode();
        _coverage = Coverage::of(_pixels);
        // The flag comes last, with release order, so that a thread that sees it set in
        // `coverage()` also sees the finished coverage and pixels.
        _decodedOnce.store(true, std::memory_order_release);
    }
}

const Bitmap& Picture::pixels() {
    _keepPixels = true;
    return borrowPixels();
}

Pixel Picture::pixelAt(Point point) {
    if (!(point.x >= 0 && point.x < width() && point.y >= 0 && point.y < height())) {
        return {};
    }
    // Rows count from the top and points from the bottom: in a picture 10 high, y = 0 reads row 9.
    return pixels().at(static_cast<int>(point.x), height() - 1 - static_cast<int>(point.y));
}

const Bitmap& Picture::borrowPixels() {
    coverage();
    if (_pixels.empty()) {
        _pixels = decode();
    }
    return _pixels;
}

void Picture::returnPixels() {
    if (!_keepPixels) {
        _pixels = {};
    }
}

Bitmap& Picture::change(const PixelBox& box) {
    _changes = _changes.united(box.within(_box));
    return _pixels;
}

PixelBox Picture::takeChanges() {
    return std::exchange(_changes, {});
}

}  // namespace daytrip
