#pragma once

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
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use(Size screen);
    /// Sets every uniform that the source declares.
    void setUniforms(const Shading& shading, double clock) const;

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
};

}  // namespace daytrip
