/*
 * Keeps one OpenGL texture for each texture an atlas plans, matched by index and serial number.
 * `follow` frees the stale ones, makes and fills the missing ones, sends changed pictures again
 * and finally writes the pending copies into their places. `bind` takes the same index, so
 * `follow` has to run first for the plan the index comes from. The graphics context must be
 * current for all of this, the destructor included.
 */
#include "engine/render/Textures.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace daytrip {

namespace {
void upload(int x, int y, int width, int height, const Pixel* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}
}  // namespace

Textures::~Textures() {
    for (const Made& made : _made) {
        glDeleteTextures(1, &made.name);
    }
}

void Textures::follow(Atlas& atlas) {
    const std::vector<Atlas::Texture>& plans = atlas.textures();
    _made.resize(std::max(_made.size(), plans.size()));
    for (std::size_t i = 0; i < _made.size(); ++i) {
        // A slot beyond the plan is compared with 0, the serial of an empty slot, so its texture
        // is freed while the slot itself stays for later use.
        if (_made[i].serial != (i < plans.size() ? plans[i].serial : 0)) {
            glDeleteTextures(1, &_made[i].name);
            _made[i] = {};
        }
    }
    for (std::size_t i = 0; i < plans.size(); ++i) {
        if (_made[i].serial != plans[i].serial) {
            make(_made[i], plans[i]);
        } else if (const std::shared_ptr<Picture> picture = plans[i].picture.lock()) {
            if (const PixelBox changed = picture->takeChanges(); !changed.empty()) {
                // Whole rows, as OpenGL ES 2 cannot skip the rest of a row.
                glBindTexture(GL_TEXTURE_2D, _made[i].name);
                // If rows 10 to 12 of a picture 200 wide changed, this sends 200 x 3 pixels.
                upload(0, changed.top, picture->width(), changed.height(),
                       picture->pixels().row(changed.top));
            }
        }
    }
    // Copies come after the loop above, as the texture they go into may just have been made there.
    for (const Atlas::Copy& pending : atlas.pendingCopies()) {
        copy(pending);
    }
    atlas.pendingCopies().clear();
}

void Textures::bind(int texture) const {
    glBindTexture(GL_TEXTURE_2D, _made[texture].name);
}

void Textures::bind(int texture, bool nearest) {
    Made& made = _made[texture];
    glBindTexture(GL_TEXTURE_2D, made.name);
    // OpenGL keeps the filter with the texture, so it is set just when the wish changes. `make`
    // starts with linear filtering, which `nearest = false` stands for.
    if (made.nearest != nearest) {
        made.nearest = nearest;
        const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
}

void Textures::make(Made& made, const Atlas::Texture& plan) {
    made.serial = plan.serial;
    glGenTextures(1, &made.name);
    glBindTexture(GL_TEXTURE_2D, made.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // This reserves the storage with undefined contents; the uploads below and in `copy` fill it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, plan.width, plan.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    if (plan.isPage) {
        const Bitmap white(Atlas::kWhiteSide, Atlas::kWhiteSide, Pixel::of(kWhite));
        upload(0, 0, white.width(), white.height(), white.row(0));
    } else if (const std::shared_ptr<Picture> picture = plan.picture.lock()) {
        upload(0, 0, plan.width, plan.height, picture->borrowPixels().row(0));
        picture->returnPixels();
        // The whole picture has just been sent, so the changes noted until now are dropped;
        // otherwise the next `follow` would send them again.
        picture->takeChanges();
    }
}

void Textures::copy(const Atlas::Copy& copy) {
    const std::shared_ptr<Picture> picture = copy.picture.lock();
    if (!picture) {
        return;
    }
    // Repeating the edges keeps neighbours in the page from bleeding in, and tiles free of seams.
    const Bitmap& pixels = picture->borrowPixels();
    const PixelBox& source = copy.source;
    _scratch.clear();
    // The loop runs one row beyond either end and clamps back, so a source of 4 x 3 becomes 6 x 5
    // pixels, and its own first pixel lands at (x + 1, y + 1). The source must not be empty, as
    // the clamp needs `top <= bottom - 1`.
    for (int y = source.top - 1; y <= source.bottom; ++y) {
        const Pixel* row = pixels.row(std::clamp(y, source.top, source.bottom - 1));
        _scratch.push_back(row[source.left]);
        _scratch.insert(_scratch.end(), row + source.left, row + source.right);
        _scratch.push_back(row[source.right - 1]);
    }
    picture->returnPixels();
    bind(copy.texture);
    upload(copy.x, copy.y, source.width() + 2, source.height() + 2, _scratch.data());
}

}  // namespace daytrip
