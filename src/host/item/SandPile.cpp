/*
 * Lets a mould reshape the pile, which takes over the mould's tag and with it the picture.
 */
#include "host/item/SandPile.h"

#include "host/Kit.h"

namespace daytrip {

namespace {

constexpr SoundId kShapeSound{26100009};

}  // namespace

bool SandPile::staticJudgeNode(Movable& node) {
    const bool pressed = node.isCategory("d_mould") &&
                         getBoundingBoxWorld().contains(node.getBoundingBoxWorld().bottomCenter());
    // Nothing happens for the shape it already has, for tag 0 or for a tag the row does not list.
    if (pressed && node._tag != _tag && node._tag != 0 && row().hasTag(node._tag)) {
        _tag = node._tag;
        saveParam("tag", _tag);
        showLook();
        soundEffect::playEffectsfx(kShapeSound);
        feedback();
    }
    // The mould leaves its shape but is not taken in.
    return false;
}

}  // namespace daytrip
