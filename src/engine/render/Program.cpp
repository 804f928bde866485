/*
 * Compiles a fragment shader behind a common prelude, links it with the one vertex shader and
 * looks up its uniforms once. For each use, `use` must come first, since `setUniforms` and
 * `setMask` write to whichever program is current. A masked program is the same source with its
 * `main` renamed and called from a second `main`, which first discards the pixels that the mask
 * rejects.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "engine/render/Shading.h"

namespace daytrip {

namespace {
constexpr std::string_view kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_toClip;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_toClip - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// The `#line` at the end makes the compiler's messages count from the shader's own text instead of
// from this prelude.
constexpr std::string_view kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
#line 1
)";

/// Follows the source it masks, whose `main` is renamed.
constexpr std::string_view kMaskSource = R"(
#undef main
uniform sampler2D u_mask;
uniform vec3 u_maskU;
uniform vec3 u_maskV;
uniform vec4 u_maskBounds;
// The outline's alpha, the threshold, whether it is plain, whether the mask is inverted.
uniform vec4 u_maskTest;
void main() {
    vec3 pixel = vec3(gl_FragCoord.xy, 1.0);
    vec2 point = vec2(dot(u_maskU, pixel), dot(u_maskV, pixel));
    float alpha = max(texture2D(u_mask, point).a, u_maskTest.z) * u_maskTest.x;
    bool inside = all(greaterThanEqual(point, u_maskBounds.xy)) &&
                  all(lessThan(point, u_maskBounds.zw)) && alpha > u_maskTest.y;
    if (inside == (u_maskTest.w > 0.5)) {
        discard;
    }
    shownMain();
}
)";
// The order is fixed: `findUniforms` stores each location under its place here, and `setMask`
// fills them by number.
constexpr std::array<std::string_view, 4> kMaskUniforms{"u_maskU", "u_maskV", "u_maskBounds",
                                                        "u_maskTest"};

/// The clock starts again after this long, so that it stays exact in a float. Waves whose speed is
/// a multiple of 0.01 do not jump then.
constexpr double kClockPeriod = 200 * kPi;

/// Answers the compiler's complaint, if it has one.
std::string attach(GLuint program, GLenum stage, const std::string& source) {
    // Deleting an attached shader only marks it, so it lives until its program goes. The log is
    // zeroed beforehand, so silence from the compiler gives an empty string.
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return log.data();
}
}  // namespace

Program::Program(std::string_view name, std::string_view fragmentSource) : _id(glCreateProgram()) {
    std::string complaints = attach(_id, GL_VERTEX_SHADER, std::string(kVertexSource));
    complaints +=
        attach(_id, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude).append(fragmentSource));
    // Takes effect only at linking, so it has to come before. Every program then has its
    // attributes at the same places, and vertex pointers need not depend on the program.
    glBindAttribLocation(_id, Position, "a_position");
    glBindAttribLocation(_id, TexCoord, "a_texCoord");
    glBindAttribLocation(_id, Tint, "a_color");
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        // The destructor does not run for a constructor that throws, so the program is deleted
        // here.
        glDeleteProgram(_id);
        throw Error(fmt::format("the shader \"{}\" does not compile: {}", name, complaints));
    }
    findUniforms();
    // Programs without a mask have no such uniform and answer -1. The mask is sampled from texture
    // unit 1, while `u_texture` keeps the default, unit 0. The program remembers this, so once is
    // enough.
    if (const GLint mask = glGetUniformLocation(_id, "u_mask"); mask >= 0) {
        glUseProgram(_id);
        glUniform1i(mask, 1);
    }
}

std::string Program::masked(std::string_view fragmentSource) {
    return fmt::format("#define main shownMain\n#line 1\n{}\n{}", fragmentSource, kMaskSource);
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::findUniforms() {
    GLint count = 0;
    glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(_id, i, name.size(), nullptr, &elements, &type, name.data());
        const GLint location = glGetUniformLocation(_id, name.data());
        if (const auto* mask = std::ranges::find(kMaskUniforms, name.data());
            mask != kMaskUniforms.end()) {
            _maskUniforms.at(std::size_t(mask - kMaskUniforms.begin())) = location;
        } else if (std::string_view(name.data()) != "u_toClip" && type != GL_SAMPLER_2D) {
            _uniforms.push_back({name.data(), location, type});
        }
    }
}

void Program::use(Size screen) {
    glUseProgram(_id);
    // A program keeps its uniforms, so the scale is sent only when the size changes. On a screen
    // 800 wide it is 0.0025, which takes x = 400 to 400 * 0.0025 - 1 = 0, the middle.
    if (std::exchange(_screen, screen) != screen) {
        glUniform2f(glGetUniformLocation(_id, "u_toClip"), float(2 / screen.width),
                    float(2 / screen.height));
    }
}

void Program::setMask(const Affine& fromWindow, const std::array<float, 4>& bounds, float alpha,
                      float threshold, bool plain, bool inverted) const {
    const auto narrow = [](double number) { return static_cast<float>(number); };
    // Each vector is one row of the transform, which the shader multiplies with (x, y, 1) by a dot
    // product.
    glUniform3f(_maskUniforms[0], narrow(fromWindow.a), narrow(fromWindow.c),
                narrow(fromWindow.tx));
    glUniform3f(_maskUniforms[1], narrow(fromWindow.b), narrow(fromWindow.d),
                narrow(fromWindow.ty));
    glUniform4fv(_maskUniforms[2], 1, bounds.data());
    glUniform4f(_maskUniforms[3], alpha, threshold, plain ? 1.0F : 0.0F, inverted ? 1.0F : 0.0F);
}

void Program::setUniforms(const Shading& shading, double clock) const {
    for (const Uniform& uniform : _uniforms) {
        // A uniform that the shading does not give is set to zero rather than skipped; otherwise
        // it would keep the value from the program's last use.
        Shading::Numbers value{};
        if (const Shading::Numbers* given = shading.find(uniform.name)) {
            value = *given;
        } else if (uniform.name == "u_time") {
            // A wave such as sin(0.03 * u_time) has gone through 0.03 * 200 pi = 6 pi, three whole
            // turns, when the clock starts again.
            value[0] = static_cast<float>(std::fmod(clock, kClockPeriod));
        }
        const auto set = uniform.type == GL_FLOAT_VEC4   ? glUniform4fv
                         : uniform.type == GL_FLOAT_VEC3 ? glUniform3fv
                         : uniform.type == GL_FLOAT_VEC2 ? glUniform2fv
                                                         : glUniform1fv;
        set(uniform.location, 1, value.data());
    }
}

}  // namespace daytrip
