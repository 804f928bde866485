/*
 * Draws a tree of nodes with OpenGL ES 2. The nodes first write themselves into a draw list; the
 * textures then follow its atlas, all vertices are uploaded at once, and each batch is drawn with
 * the program, texture, mask and stencil state it asks for. A frame with stencil batches goes
 * through the off-screen picture if the driver can do that. Programs, buffers and textures live in
 * `Device`, so the graphics context must be current whenever it is made, used or destroyed.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/files/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Pictures.h"
#include "engine/render/Program.h"
#include "engine/render/Textures.h"
#include "engine/scene/Stage.h"

namespace daytrip {

namespace {
using Stencil = DrawList::Stencil;
using Vertex = DrawList::Vertex;

constexpr std::string_view kPictureSource =
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }";
/// Software drivers are quicker without the multiplication. It also copies the off-screen picture.
constexpr std::string_view kUntintedSource =
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }";
constexpr std::string_view kColorSource = "void main() { gl_FragColor = v_color; }";
// A discarded pixel does not reach the stencil buffer either, so only the parts of an outline
// above the threshold leave a mark. `u_plain` set to 1 overrules the texture's alpha for shapes
// that have no texture.
constexpr std::string_view kOutlineSource = R"(
uniform float u_threshold;
uniform float u_plain;
void main() {
    if (max(texture2D(u_texture, v_texCoord).a, u_plain) * v_color.a <= u_threshold) {
        discard;
    }
    gl_FragColor = v_color;
}
)";
constexpr std::array<GLushort, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

int longestTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void enable(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// A batch either tests the stencil and draws colour, or writes the stencil and leaves the colours
// alone. Written pixels take the reference value, but just in the bits that the mask opens: with
// bits 4, setting writes 4 and clearing writes 0, and the other bits stay.
void applyStencil(const Stencil& stencil) {
    const bool draws = stencil.use == Stencil::Use::Test;
    enable(GL_STENCIL_TEST, stencil.bits != 0);
    glColorMask(draws, draws, draws, draws);
    glStencilMask(draws ? 0 : stencil.bits);
    if (draws) {
        glStencilFunc(GL_EQUAL, stencil.wanted, stencil.bits);
    } else {
        glStencilFunc(GL_ALWAYS, stencil.use == Stencil::Use::Set ? stencil.bits : 0, 0xff);
    }
}

bool usesStencil(const DrawList& list) {
    return std::ranges::any_of(
        list.batches(), [](const DrawList::Batch& batch) { return batch.stencil.bits != 0; });
}

// The indices of every batch start at 0, and this version of OpenGL ES cannot add an offset to
// them when drawing. The attributes are therefore moved to the batch's first quad. Colour bytes
// are normalised, so 255 arrives as 1.
void pointAtQuad(int quad) {
    const auto point = [&](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        // With a buffer bound, the "pointer" is an offset into it.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(quad * sizeof(DrawList::Quad) + offset));
    };
    point(Program::Position, 2, GL_FLOAT, offsetof(Vertex, x));
    point(Program::TexCoord, 2, GL_FLOAT, offsetof(Vertex, u));
    point(Program::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}
}  // namespace

class Renderer::Device {
public:
    // One index buffer serves all batches: quad 0 has 0 1 2 0 2 3, quad 1 has 4 5 6 4 6 7. As an
    // index has 16 bits, `kMostQuadsInBatch` must not exceed 16384, whose last corner is 4 * 16383
    // + 3 = 65535.
    explicit Device(Window& window) : _window(window), _list(longestTextureSide(), true) {
        std::vector<GLushort> indices;
        for (int quad = 0; quad < DrawList::kMostQuadsInBatch; ++quad) {
            for (const GLushort corner : kQuadCorners) {
                indices.push_back(static_cast<GLushort>(4 * quad + corner));
            }
        }
        glGenBuffers(1, &_vertices);
        glGenBuffers(1, &_indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))),
                     indices.data(), GL_STATIC_DRAW);
    }

    ~Device() {
        glDeleteBuffers(1, &_vertices);
        glDeleteBuffers(1, &_indices);
    }

    void draw(Node& root, Size screen) {
        buildList(root, screen);
        _textures.follow(_list.atlas());
        // Has to come after the list, which tells whether anything clips, and before `beginFrame`,
        // whose clearing must meet the target that will be drawn into. If `begin` fails, the frame
        // goes straight into the window.
        const bool offscreen = usesStencil(_list) && _offscreen.begin(_window.pixelSize());
        beginFrame(screen);
        _shown = _window.viewport(screen);
        for (const DrawList::Batch& batch : _list.batches()) {
            drawBatch(batch, screen);
        }
        if (offscreen) {
            _offscreen.end(_untinted);
        }
    }

    Window& window() { return _window; }
    const Stats& stats() const { return _stats; }

private:
    void buildList(Node& root, Size screen) {
        Pictures& pictures = Stage::current().pictures();
        // A weak pointer that was never set counts as expired, so the very first frame comes this
        // way too. Pictures outside the view stay in the cache's list and are handed over by the
        // `decodeAhead()` of the next frame.
        if (_era.expired()) {
            _era = pictures.era();
            _list.atlas().clear();
            // A scene's first frame waits only for what is in view; the rest follows behind it.
            pictures.decodeAhead(_list.survey(screen, [&] { root.visit(_list, {}, 1); }));
        } else {
            pictures.decodeAhead();
        }
        // Measures the building of the list alone, without the survey above or the drawing below.
        const auto start = std::chrono::steady_clock::now();
        _list.begin(screen);
        root.visit(_list, {}, 1);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        _stats = {_list.drawCalls(), static_cast<int>(_list.quads().size()), _list.screensFilled(),
                  took.count()};
    }

    void beginFrame(Size screen) {
        const Rect shown = _window.viewport(screen);
        glViewport(GLint(shown.x), GLint(shown.y), GLsizei(shown.width), GLsizei(shown.height));
        // Only then does a whole screen point fall on a whole pixel.
        _pixelForPixel = shown.width == screen.width && shown.height == screen.height &&
                         shown.x == std::floor(shown.x) && shown.y == std::floor(shown.y);
        applyStencil({});
        // Clearing obeys the stencil's write mask, so it is opened fully first, or old marks could
        // outlast the frame.
        glStencilMask(0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DITHER);
        // The colours are premultiplied, so the source is added whole and only the background is
        // scaled by the remaining alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        // All quads of the frame go up together, and the batches then merely point into this
        // buffer.
        glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(_list.quads())),
                     _list.quads().data(), GL_STREAM_DRAW);
        for (const GLuint attribute : {Program::Position, Program::TexCoord, Program::Tint}) {
            glEnableVertexAttribArray(attribute);
        }
    }

    void drawBatch(const DrawList::Batch& batch, Size screen) {
        useProgramFor(batch, screen);
        if (batch.texture >= 0) {
            _textures.bind(batch.texture, batch.exact && _pixelForPixel);
        }
        // Opaque batches go without blending, which saves reading the target. Batches that only
        // write the stencil have their colours masked off, so blending would be wasted on them.
        enable(GL_BLEND, batch.blended && batch.stencil.use == Stencil::Use::Test);
        applyStencil(batch.stencil);
        pointAtQuad(batch.firstQuad);
        glDrawElements(GL_TRIANGLES, batch.quadCount * GLsizei(kQuadCorners.size()),
                       GL_UNSIGNED_SHORT, nullptr);
    }

    void useProgramFor(const DrawList::Batch& batch, Size screen) {
        const bool masked = batch.mask >= 0;
        Program* program = nullptr;
        // Marking an outline needs the program that discards by threshold. It ignores the batch's
        // shading and mask, hence the early return.
        if (batch.stencil.use == Stencil::Use::Set) {
            _outlineValues.set("u_threshold", {batch.stencil.threshold});
            _outlineValues.set("u_plain", {batch.texture < 0 ? 1.0F : 0.0F});
            _outline.use(screen);
            _outline.setUniforms(_outlineValues, 0);
            return;
        }
        // When the named shader is missing or broken, the pointer is null and the batch is drawn
        // with a built-in program, without its effect.
        if (batch.shading && (program = shader(batch.shading->name, masked))) {
            program->use(screen);
            program->setUniforms(*batch.shading, Stage::current().time());
        } else {
            // There is no untinted program with a mask: a masked picture goes through the
            // multiplication even when its batch is not tinted.
            program = &(batch.texture < 0 ? (masked ? _maskedColor : _color)
                        : masked          ? _maskedPicture
                        : batch.tinted    ? _picture
                                          : _untinted);
            program->use(screen);
        }
        if (masked) {
            applyMask(*program, _list.masks()[std::size_t(batch.mask)], screen);
        }
    }

    void applyMask(const Program& program, const DrawList::Mask& mask, Size screen) {
        // The mask's shader knows a pixel only by its place in the target, so the viewport is
        // undone first. A screen 800 wide shown 1600 wide from x = 100 has a zoom of 0.5 and a
        // shift of -50, which takes pixel 900 to 400, the middle.
        const double zoomX = screen.width / _shown.width;
        const double zoomY = screen.height / _shown.height;
        const Affine windowToScreen{zoomX, 0, 0, zoomY, -_shown.x * zoomX, -_shown.y * zoomY};
        program.setMask(mask.fromScreen * windowToScreen,
                        {mask.left, mask.bottom, mask.right, mask.top}, mask.alpha, mask.threshold,
                        mask.texture < 0, mask.inverted);
        if (mask.texture >= 0) {
            // The mask belongs on unit 1, where its sampler looks. Unit 0 must be active again
            // afterwards, because `drawBatch` binds its pictures without choosing a unit.
            glActiveTexture(GL_TEXTURE1);
            _textures.bind(mask.texture, false);
            glActiveTexture(GL_TEXTURE0);
        }
    }

    /// Null for a shader that is missing or broken; that is reported once.
    Program* shader(const std::string& name, bool masked) {
        auto& shaders = masked ? _maskedShaders : _shaders;
        // The entry is made before the file is read and stays empty on failure, so a bad shader is
        // not read and compiled again with every batch. Masked and unmasked variants are kept
        // apart because they are different programs under one name.
        const auto [entry, isNew] = shaders.try_emplace(name);
        if (isNew) {
            Stage& stage = Stage::current();
            if (const auto source = stage.files().read("shaders/" + name + ".frag")) {
                // If the constructor throws, the optional stays empty, which is what the return
                // below reports as null.
                stage.guarded([&, &program = entry->second] {
                    program.emplace(name, masked ? Program::masked(*source) : *source);
                });
            }
        }
        return entry->second ? &*entry->second : nullptr;
    }

    Window& _window;
    DrawList _list;
    Textures _textures;
    // Compiled as members, so an Error from any of these ends the making of the renderer.
    Program _picture{"picture", kPictureSource};
    Program _untinted{"untinted picture", kUntintedSource};
    Program _color{"color", kColorSource};
    Program _outline{"outline", kOutlineSource};
    Program _maskedPicture{"masked picture", Program::masked(kPictureSource)};
    Program _maskedColor{"masked colour", Program::masked(kColorSource)};
    Shading _outlineValues;
    Offscreen _offscreen;
    std::map<std::string, std::optional<Program>> _shaders;
    std::map<std::string, std::optional<Program>> _maskedShaders;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    std::weak_ptr<const void> _era;
    bool _pixelForPixel = false;
    Rect _shown;
    Stats _stats;
};

Renderer::Renderer(Window& window) : _device(std::make_unique<Device>(window)) {}

Renderer::~Renderer() = default;

void Renderer::draw(Node& root, Size screen) {
    _device->draw(root, screen);
}

void Renderer::finish() {
    glFinish();
}

const Renderer::Stats& Renderer::stats() const {
    return _device->stats();
}

Bitmap Renderer::screenshot() {
    const Size size = _device->window().pixelSize();
    // OpenGL hands over the bottom row first, so the rows are turned over below. All of them are
    // written in one go from `row(0)`, so a bitmap's rows must follow each other without gaps;
    // with four bytes to a pixel, OpenGL adds no padding of its own.
    Bitmap upsideDown(static_cast<int>(size.width), static_cast<int>(size.height));
    const int width = upsideDown.width();
    const int height = upsideDown.height();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.row(0));
    Bitmap shot(width, height);
    for (int y = 0; y < height; ++y) {
        const Pixel* row = upsideDown.row(height - 1 - y);
        // The alpha left by blending means nothing on a screen and would make the saved image
        // translucent, so it is replaced by 255.
        std::transform(row, row + width, shot.row(y), [](Pixel pixel) {
            return Pixel{pixel.r, pixel.g, pixel.b, 255};
        });
    }
    return shot;
}

bool Renderer::saveScreenshot(const std::string& path) {
    return !path.empty() &&
           Files::writeAtomically(std::filesystem::absolute(path), screenshot().toPng());
}

}  // namespace daytrip
