#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace daytrip {

struct Shading;

/// A fragment shader linked with the one vertex shader. Its source can use `u_texture`,
/// `v_texCoord` and `v_color` without declaring them; all colours are premultiplied.
class Program {
public:
    enum Attribute : unsigned { Position, TexCoord, Tint };

    /// Throws an Error with the compiler's message.
    Program(std::string_view name, std::string_view fragmentSource);
    /// The source of a shader that draws what `fragmentSource` does, only where the mask that
    /// `setMask` gives lets it.
    static std::string masked(std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use(Size screen);
    /// Sets every uniform that the source declares, but the mask's.
    void setUniforms(const Shading& shading, double clock) const;
    /// `fromWindow` takes a pixel of the window to the mask's texture, or to its plain shape.
    void setMask(const Affine& fromWindow, const std::array<float, 4>& bounds, float alpha,
                 float threshold, bool plain, bool inverted) const;

private:
    struct Uniform {
        std::string name;
        int location = 0;
        unsigned type = 0;
    };

    void findUniforms();

    unsigned _id = 0;
    Size _screen;
    std::vector<Uniform> _uniforms;
    std::array<int, 4> _maskUniforms{-1, -1, -1, -1};
};

}  // namespace daytrip
