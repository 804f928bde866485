#pragma once

#include <array>
#include <string>

#include "engine/scene/Sprite.h"
#include "host/role/Pose.h"

namespace daytrip {

class Role;
class RolePart;
class Wearable;
struct Character;

/// The pictures of a role and the joints they hang on. It knows how a pose, a face and an outfit
/// look, and nothing of why the role has them.
class Puppet {
public:
    /// The drawing order inside a role.
    enum Layer {
        BackHair = 1,
        Legs,
        Arms,
        Torso,
        BodyWear,
        FoldedArms = BodyWear + 4,
        Head,
        Hands
    };

    /// Builds the parts into the role and fills in its lists of them.
    Puppet(Role& role, const Character& character);

    /// Moves the joints one step towards a pose; with `atOnce`, all the way.
    void move(const Pose& target, bool seated, bool atOnce);
    /// `clock` times the blinks and the floating sign.
    void show(const Face& face, double clock);
    /// Null leaves the character in its vest, or its fur.
    void dress(const Wearable* outfit);
    void showTopHair(bool shown);
    ActionHandle breathe();
    /// Undoes the turns that a ride has given the parts.
    void straighten();

    /// Where a point of the upright figure (x from its middle) is now, in the role's space.
    Point place(Point upright) const;
    double lean() const { return _pose.lean; }
    Sprite& mouth() const { return *_mouth; }

private:
    struct Limb {
        Ref<RolePart> joint;
        Ref<Sprite> skin;
        Ref<Sprite> cloth;
    };

    std::string picture(std::string_view part) const;
    RolePart& addPart(std::string category, int dir, Point upright, Layer layer);
    void buildHead();
    void buildSide(std::size_t side);
    void moveHead();
    void moveSide(std::size_t side, double armAngle, double legAngle);
    void showMood(std::string_view mood, double clock);

    Role& _role;
    const Character& _character;
    Ref<Sprite> _torso;
    Ref<Sprite> _topHair;
    Ref<Sprite> _eyes;
    Ref<Sprite> _mouth;
    Ref<Sprite> _mood;
    std::array<Limb, 2> _arms;
    std::array<Limb, 2> _legs;
    Pose _pose;
    double _seatedShare = 0;
    double _headTurn = 0;
    Face _face{.mouth = {}};
};

}  // namespace daytrip
