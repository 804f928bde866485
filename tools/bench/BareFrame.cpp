/*
 * Blends one half-transparent, screen-sized picture over the screen with bare OpenGL calls, as
 * often as the caller asks. The texture is uploaded once, on construction, so that drawing costs
 * little but the blending. The context must be current for construction, drawing and destruction
 * alike.
 */
#include "bench/BareFrame.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

#include "bench/Scenario.h"
#include "engine/render/Bitmap.h"

namespace daytrip::bench {

BareFrame::BareFrame()
    : _program("bare", "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }") {
    const Bitmap veil(int(kScreen.width), int(kScreen.height), Pixel::of({80, 160, 240}, 0.5));
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, veil.width(), veil.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, veil.row(0));
}

BareFrame::~BareFrame() {
    glDeleteTextures(1, &_texture);
}

void BareFrame::draw(double screens) {
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // With no buffer bound, the pointers below are read as addresses in our own memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisableVertexAttribArray(Program::Tint);
    _program.use({1, 1});
    for (int layer = 0; layer < screens; ++layer) {
        // The last layer is narrowed to what remains: 2.3 screens make two full layers and one 0.3
        // wide.
        const auto share = static_cast<float>(std::min(screens - layer, 1.0));
        const std::array<float, 8> corners{0, 0, share, 0, 0, 1, share, 1};
        for (const GLuint attribute : {Program::Position, Program::TexCoord}) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
        }
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    // Without waiting here, a timer would measure only the handing over of commands.
    glFinish();
}

}  // namespace daytrip::bench
