#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace daytrip {

/// A fragment shader, "shaders/<name>.frag", and the values of its uniforms. A uniform without a
/// value is 0, except for "u_time", which then follows the stage's clock.
struct Shading {
    using Numbers = std::array<float, 4>;
    struct Uniform {
        std::string name;
        Numbers value;
        bool operator==(const Uniform&) const = default;
    };

    std::string name;
    std::vector<Uniform> uniforms;

    const Numbers* find(std::string_view uniform) const {
        for (const Uniform& candidate : uniforms) {
            if (candidate.name == uniform) {
                return &candidate.value;
            }
        }
        return nullptr;
    }

    void set(std::string_view uniform, Numbers value) {
        for (Uniform& candidate : uniforms) {
            if (candidate.name == uniform) {
                candidate.value = value;
                return;
            }
        }
        uniforms.push_back({std::string(uniform), value});
    }

    bool operator==(const Shading&) const = default;
};

}  // namespace daytrip
