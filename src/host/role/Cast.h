#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace daytrip {

class Files;

/// The proportions of a baby, a child or an adult. Heights count from the soles, and the x of a
/// joint from the middle of the figure.
struct Build {
    Size size;
    double head = 0;  ///< The middle of the face.
    double headScale = 1;
    double neck = 0;
    Point torsoScale;  ///< Bodies and outfits are drawn to fit a child.
    Point shoulder;
    double arm = 0;  ///< From the shoulder to the fingertips.
    Point hip;
    double seat = 0;  ///< The lower edge of the body.
};

/// One member of the cast. Its pictures are in "roles/" + name + "/".
struct Character {
    std::string name;
    std::string category;
    std::string home;  ///< The place where it is first met.
    Build build;
    int sex = 1;
    int voice = 1;
    int outfit = 0;  ///< The tag of the clothes it starts in; 0 for none.
    bool backHair = false;
    bool topHair = false;  ///< Buns or ears, which a hat covers.
    bool animal = false;
};

/// Who there is. A role's row is {"node": "RoleNode", "params": {"cast": name, ...}, "child": what
/// it wears}, without a position.
class Cast {
public:
    explicit Cast(Files& files);

    /// The rows of the roles that live in a place ("seaside", "park", ...); no two rows of the
    /// whole cast have the same `cast`.
    Value::List startingRoles(std::string_view place) const;
    /// The row of a new, empty-handed role. Throws when nobody has that category.
    Value roleRow(std::string_view category) const;
    /// A name that is not in the cast gets its first member, so that a saved role is never lost.
    const Character& character(std::string_view name) const;
    const std::vector<Character>& characters() const { return _characters; }

private:
    std::vector<Character> _characters;
};

}  // namespace daytrip
