/*
 * Lends the frame a framebuffer with a colour texture and a stencil, then copies what was drawn to
 * framebuffer 0 as one quad. `begin` comes before the drawing and `end` after it, since `end`
 * takes its size and texture from what `begin` stored. The GL objects are kept from frame to frame
 * and made anew when the size changes.
 */
#include "engine/render/Offscreen.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <array>

#include "engine/base/Error.h"
#include "engine/render/Program.h"

namespace daytrip {

namespace {
// Judges the bound framebuffer as a whole, so the colour texture must be attached before a stencil
// is tried.
bool complete() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

/// A stencil alone where the driver allows it, else one packed with depth.
bool attachStencil(GLuint renderbuffer, Size size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, GLsizei(size.width),
                          GLsizei(size.height));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
    if (complete()) {
        return true;
    }
    // The same renderbuffer is still bound, so this replaces its storage.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, GLsizei(size.width),
                          GLsizei(size.height));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
    return complete();
}
}  // namespace

Offscreen::~Offscreen() {
    release();
}

// GL ignores the name 0, so releasing twice does no harm. A zero `_framebuffer` makes the next
// `begin` build again.
void Offscreen::release() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_color);
    glDeleteRenderbuffers(1, &_stencil);
    _framebuffer = _color = _stencil = 0;
    _size = {};
}

bool Offscreen::begin(Size pixels) {
    if (_broken) {
        return false;
    }
    // Nothing is cleared here: the last frame's pixels and stencil bits are still there.
    if (_framebuffer != 0 && _size == pixels) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        return true;
    }
    release();
    _size = pixels;
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_NEAREST);
    }
    // OpenGL ES 2 samples a texture whose sides are not powers of two only when clamped and
    // without mipmaps.
    for (const GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_CLAMP_TO_EDGE);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GLsizei(pixels.width), GLsizei(pixels.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // No picture drawn into it may read it.
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    glGenRenderbuffers(1, &_stencil);
    if (!attachStencil(_stencil, pixels)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        release();
        // `release` leaves this set, so later calls give up at once and the line is logged once.
        _broken = true;
        logLine("the graphics driver cannot clip: clipped pictures show whole");
        return false;
    }
    return true;
}

void Offscreen::end(Program& copy) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, GLsizei(_size.width), GLsizei(_size.height));
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindTexture(GL_TEXTURE_2D, _color);
    // With a buffer bound, the pointers below would be taken as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisableVertexAttribArray(Program::Tint);
    copy.use(_size);
    const auto width = static_cast<float>(_size.width);
    const auto height = static_cast<float>(_size.height);
    // In strip order: at 800 by 600, the last corner (800, 600) shows texel (1, 1).
    const std::array<float, 8> corners{0, 0, width, 0, 0, height, width, height};
    const std::array<float, 8> texels{0, 0, 1, 0, 0, 1, 1, 1};
    glVertexAttribPointer(Program::Position, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
    glVertexAttribPointer(Program::TexCoord, 2, GL_FLOAT, GL_FALSE, 0, texels.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // `begin` does not unbind the texture when it reuses the framebuffer, so it must not stay
    // bound here.
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace daytrip
