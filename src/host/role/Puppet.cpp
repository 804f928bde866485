/*
 * Builds a character's picture parts inside its role and sets them, step by step, to the pose,
 * face and outfit it is given. The constructor adds the parts and fills the role's lists of them,
 * which the role needs before it can animate. After that, `move` eases the kept pose towards a
 * target and then positions body, head and limbs through `place`, which maps the upright figure
 * into the role's space. `show` swaps face pictures only when they change, and `dress` redraws
 * torso, sleeves and trousers. Angles are degrees clockwise, with y pointing up.
 */
#include "host/role/Puppet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "host/item/Wearable.h"
#include "host/role/Cast.h"
#include "host/role/Role.h"
#include "host/util/Display.h"

namespace daytrip {

namespace {

// How far below the upper edge of its picture each pivot is.
constexpr double kHeadPivot = 52;
constexpr double kArmPivot = 9;
constexpr double kLegPivot = 8;
constexpr double kClothPivot = 12;

// From the middle of the face.
constexpr Point kEyes{0, -5};
constexpr Point kMouth{0, -25};
constexpr Point kMood{46, 22};

// Sleeves and trouser legs are drawn for a child's limbs.
constexpr double kSleeveArm = 40;
constexpr double kTrouserLength = 30;
constexpr double kShoeHeight = 14;

constexpr double kPalm = 4;
/// Seated legs point at the viewer, and so all look about this long.
constexpr double kSeatedLeg = 46;
constexpr double kEaseShare = 0.3;
constexpr double kBlinkEvery = 3.7;
constexpr double kBlinkSeconds = 0.13;
constexpr double kMoodSeconds = 1.2;
constexpr double kMoodRise = 18;
constexpr double kBreathSeconds = 1.4;
constexpr double kBreathSwell = 1.04;

// Side 0 is the screen's left. A limb hanging there swings outwards clockwise, and on side 1
// counterclockwise, so this sign turns "away from the body" into a rotation.
int dirOf(std::size_t side) {
    return side == 0 ? 1 : -1;
}

/// A joint of the figure's right half, or its mirror image.
Point onSide(Point joint, std::size_t side) {
    return {-dirOf(side) * joint.x, joint.y};
}

Point turned(Point offset, double clockwise) {
    const double sine = std::sin(radians(clockwise));
    const double cosine = std::cos(radians(clockwise));
    return {offset.x * cosine + offset.y * sine, offset.y * cosine - offset.x * sine};
}

/// Anchors a picture on its pivot, `fromTop` below the middle of its upper edge.
Sprite& hang(Sprite& sprite, double fromTop) {
    // Anchors count from the lower edge: a picture 40 high with its pivot 10 below the top gets
    // 0.75. One without height is anchored on its upper edge, which avoids dividing by zero.
    return sprite.anchor(0.5, sprite.ch() > 0 ? 1 - fromTop / sprite.ch() : 1);
}

/// Lays white cloth of the given colour over a limb.
void cover(Sprite& cloth, const Sprite& skin, std::string_view path, const Value& rgb) {
    const auto channel = [&rgb](std::size_t index) {
        return static_cast<std::uint8_t>(rgb[index].integerIn(0, 255, 255));
    };
    // The picture comes first because `hang` reads its height. The cloth is a child of the skin,
    // so this puts its pivot on the skin's own: for an arm 50 high, 50 - 9 = 41 from below.
    cloth.display(path);
    hang(cloth, kClothPivot).p(skin.cw() / 2, skin.ch() * skin.anchor().y);
    cloth.color({channel(0), channel(1), channel(2)}).show();
}

}  // namespace

Puppet::Puppet(Role& role, const Character& character) : _role(role), _character(character) {
    const Build& build = character.build;
    RolePart& body = addPart("body", 1, {0, build.neck}, Torso);
    _torso = D::img(picture("body")).to(body).anchor(0.5, 1);
    _torso->scale(build.torsoScale.x, build.torsoScale.y);
    role._parts[Role::Body - 1] = body;
    buildHead();
    buildSide(0);
    buildSide(1);
}

std::string Puppet::picture(std::string_view part) const {
    return fmt::format("roles/{}/{}.png", _character.name, part);
}

RolePart& Puppet::addPart(std::string category, int dir, Point upright, Layer layer) {
    RolePart& part = make<RolePart>(_role, std::move(category), dir);
    part._position = place(upright);
    part.to(_role, layer).p(part._position);
    return part;
}

void Puppet::buildHead() {
    const Build& build = _character.build;
    // Hair and head share one point but are separate parts, since the body has to be drawn between
    // them.
    RolePart& back = addPart("hair", 1, {0, build.head}, BackHair);
    back.scale(build.headScale);
    if (_character.backHair) {
        hang(D::img(picture("back")).to(back), kHeadPivot);
    }
    if (_character.topHair) {
        _topHair = D::img(picture("top")).to(back).anchor(0.5, 0);
    }

    RolePart& head = addPart("head", 1, {0, build.head}, Head);
    head.scale(build.headScale);
    hang(D::img(picture("head")).to(head), kHeadPivot);
    _eyes = make<Sprite>().to(head).p(kEyes);
    _mouth = make<Sprite>().to(head).p(kMouth);
    _mood = make<Sprite>().to(head, Hands).hide();

    _role._backHead = back;
    _role._parts[Role::Head - 1] = head;
    _role._partNode[Role::OnHead - 1] = head;
}

void Puppet::buildSide(std::size_t side) {
    const Build& build = _character.build;
    const auto limb = [&](std::string name, Point joint, Layer layer, double pivot) {
        RolePart& part = addPart(name, dirOf(side), onSide(joint, side), layer);
        Sprite& skin = hang(D::img(picture(name)).to(part).flipX(side == 0), pivot);
        // As a child of the skin, the cloth follows its turns and its shortening when seated.
        return Limb{part, skin, make<Sprite>().to(skin).hide()};
    };
    _arms[side] = limb("arm", build.shoulder, Arms, kArmPivot);
    _legs[side] = limb("leg", build.hip, Legs, kLegPivot);
    _arms[side].cloth->scaleY(build.arm / kSleeveArm);
    // Trousers reach from the hip to the top of the shoe: a hip 59 high gives (59 - 14) / 30 =
    // 1.5.
    _legs[side].cloth->scaleY((build.hip.y - kShoeHeight) / kTrouserLength);

    // Worked out for the right half and mirrored by `onSide`. An arm of 44 puts the hand about 15
    // outwards and 37 below the shoulder.
    const Point hand = build.shoulder + turned({0, kPalm - build.arm}, -Pose::kRestingArm);
    // Adding `side` relies on each right-hand number directly following its left one in the role's
    // enumerations.
    _role._parts[Role::LeftArm - 1 + side] = _arms[side].joint;
    _role._parts[Role::LeftLeg - 1 + side] = _legs[side].joint;
    _role._partNode[Role::LeftHand - 1 + side] =
        addPart("hand", dirOf(side), onSide(hand, side), Hands);
}

Point Puppet::place(Point upright) const {
    const Build& build = _character.build;
    const Point hips{0, build.hip.y};
    // Sitting brings the figure's seat to the common seat height: with `build.seat` at 25 it rises
    // by 15, and by 7.5 when halfway down.
    const double raised = _pose.lift + _seatedShare * (Role::kSeatHeight - build.seat);
    return turned(upright - hips, _pose.lean) + hips +
           Point{build.size.width / 2 + _pose.shift, raised};
}

void Puppet::move(const Pose& target, bool seated, bool atOnce) {
    const double share = atOnce ? 1 : kEaseShare;
    // Pose and seated share must change before anything is positioned, as `place` reads both. Each
    // call covers 0.3 of what remains, so about 0.24 is left after four.
    _pose.approach(target, share);
    _seatedShare = std::lerp(_seatedShare, seated ? 1.0 : 0.0, share);

    _role.part(Role::Body).p(place({0, _character.build.neck})).rotate(_pose.lean);
    moveHead();
    moveSide(0, _pose.leftArm, _pose.leftLeg);
    moveSide(1, _pose.rightArm, _pose.rightLeg);
}

void Puppet::moveHead() {
    // The head carries hats, so the part itself turns: by the change, on top of a ride's turn.
    const double turn = _pose.lean + _pose.headTilt;
    const Point middle = place({0, _character.build.head});
    for (RolePart* part : {&_role.part(Role::Head), _role._backHead.get()}) {
        // With the part at 30, of which 5 came from the pose, a new turn of 8 gives 33 and the
        // ride's 25 survives.
        part->p(middle).rotate(part->rotate() + turn - _headTurn);
    }
    _headTurn = turn;
}

void Puppet::moveSide(std::size_t side, double armAngle, double legAngle) {
    const Build& build = _character.build;
    const Limb& arm = _arms[side];
    arm.joint->p(place(onSide(build.shoulder, side)));
    // A negative angle brings the arm across the body, so it must be drawn over the torso and what
    // is worn there.
    if (const double layer = armAngle < 0 ? FoldedArms : Arms; arm.joint->z() != layer) {
        arm.joint->z(layer);
    }
    arm.skin->rotate(dirOf(side) * armAngle + _pose.lean);
    // The hand is a child of the role, not of the arm, so it must add up the joint's turn and the
    // skin's to stay on the palm.
    const Point reach = turned({0, kPalm - build.arm}, arm.joint->rotate() + arm.skin->rotate());
    _role._partNode[Role::LeftHand - 1 + side]->p(arm.joint->point() + reach);

    const Limb& leg = _legs[side];
    leg.joint->p(place(onSide(build.hip, side)));
    leg.skin->rotate(dirOf(side) * legAngle);
    // A hip 92 high halves the leg when fully seated; legs shorter than 46 are not stretched.
    leg.skin->scaleY(std::lerp(1.0, std::min(1.0, kSeatedLeg / build.hip.y), _seatedShare));
}

void Puppet::show(const Face& face, double clock) {
    std::string_view eyes = face.eyes;
    if (eyes.empty()) {
        const bool hasLashes = _character.sex == 2 || _character.sex == 3;
        // At clock 7.45 the remainder is 0.05, so the eyes are shut; at 7.6 it is 0.2 and they are
        // open.
        const bool blinks = std::fmod(clock, kBlinkEvery) < kBlinkSeconds;
        eyes = blinks ? "shut" : hasLashes ? "lashes" : "open";
    }
    if (eyes != _face.eyes) {
        _eyes->display(fmt::format("roles/eyes/{}.png", eyes));
    }
    if (face.mouth != _face.mouth) {
        _mouth->display(fmt::format("roles/mouth/{}.png", face.mouth));
    }
    // Must run before `_face` is replaced, because it compares with the sign shown last.
    showMood(face.mood, clock);
    // These are views, not copies: the names passed in must stay alive until the next call.
    _face = {eyes, face.mouth, face.mood};
}

void Puppet::showMood(std::string_view mood, double clock) {
    _mood->visible(!mood.empty());
    if (mood.empty()) {
        return;
    }
    if (mood != _face.mood) {
        _mood->display(fmt::format("roles/mood/{}.png", mood));
    }
    const double risen = std::fmod(clock, kMoodSeconds) / kMoodSeconds;
    _mood->p(kMood + Point{risen * kMoodRise / 2, risen * kMoodRise});
    // Grows from nothing, is full size from a sixth to five sixths of the rise, then shrinks away
    // before the next one starts.
    _mood->scale(std::min(1.0, 2 * std::sin(risen * kPi)));
}

void Puppet::dress(const Wearable* outfit) {
    _torso->display(outfit ? outfit->wornPicture() : picture("body"));
    for (std::size_t side = 0; side < _arms.size(); ++side) {
        const Limb& arm = _arms[side];
        const Limb& leg = _legs[side];
        // Both cloths are hidden first, so an outfit without sleeves or trousers doesn't keep
        // those of the last one.
        arm.cloth->hide();
        leg.cloth->hide();
        if (!outfit) {
            continue;
        }
        const Value& look = outfit->look();
        if (look.has("sleeves")) {
            const std::string sleeve = fmt::format("wear/sleeve/{}.png", look["sleeves"].text());
            cover(*arm.cloth, *arm.skin, sleeve, look["sleeveColor"]);
        }
        if (look.has("trouserColor")) {
            cover(*leg.cloth, *leg.skin, "wear/trouser.png", look["trouserColor"]);
        }
    }
}

void Puppet::showTopHair(bool shown) {
    if (_topHair) {
        _topHair->visible(shown);
    }
}

ActionHandle Puppet::breathe() {
    // Scales the part and not the torso picture, whose own scale holds the character's build.
    return _role.part(Role::Body)
        .cycle({
            easing(Ease::SineInOut, scaleTo(kBreathSeconds, kBreathSwell, 1)),
            easing(Ease::SineInOut, scaleTo(kBreathSeconds, 1)),
        });
}

void Puppet::straighten() {
    for (RolePart* part : _role.childrenOf<RolePart>()) {
        // The body is left out because its breathing is an action that would be stopped, and
        // `move` sets its angle outright anyway.
        if (part != &_role.part(Role::Body)) {
            part->stopAllActions().rotate(0);
        }
    }
    // The parts are now at 0, so the remembered turn must be too; otherwise `moveHead` would
    // subtract a turn that is no longer there.
    _headTurn = 0;
    moveHead();
}

}  // namespace daytrip
