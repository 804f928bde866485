#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Coverage.h"

namespace daytrip {

/// A picture: a PNG file that is decoded only when its pixels are needed, or a surface to paint on.
/// One pixel is one game unit. Always held by a shared pointer.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    /// A file that is no PNG makes an empty picture. `index` tells the pictures of a cache apart.
    Picture(std::string path, std::string file, int index);
    explicit Picture(Bitmap surface);

    const std::string& path() const { return _path; }
    int index() const { return _index; }
    int width() const { return _box.right; }
    int height() const { return _box.bottom; }
    Size size() const { return {width(), height()}; }
    const PixelBox& box() const { return _box; }
    bool empty() const { return _box.empty(); }

    const Coverage& coverage() {
        if (!_decodedOnce.load(std::memory_order_acquire)) {
            decodeOnce();
        }
        return _coverage;
    }
    /// Decodes unless that has happened before. The only operation for other threads.
    void decodeOnce();
    /// The pixels, which stay in memory from now on.
    const Bitmap& pixels();
    /// The pixel under a point counted from the lower left corner; transparent outside.
    Pixel pixelAt(Point point);
    /// The pixels for one use, such as an upload; `returnPixels` frees them unless they must stay.
    const Bitmap& borrowPixels();
    void returnPixels();

    bool isSurface() const { return _index < 0; }
    /// A surface's pixels, for changing those inside the box.
    Bitmap& change(const PixelBox& box);
    /// What has changed since this was last asked.
    PixelBox takeChanges();

private:
    Bitmap decode() const;

    std::string _path;
    std::string _file;
    int _index = -1;
    PixelBox _box;
    std::mutex _decoding;
    std::atomic<bool> _decodedOnce = false;
    Coverage _coverage;
    Bitmap _pixels;
    bool _keepPixels = false;
    PixelBox _changes;
};

}  // namespace daytrip
