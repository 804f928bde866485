/*
 * Takes one movable thing at a time into a slot, shrinks it to fit and clips it to the slot's
 * shape. A thing that matches the emblem also lights the slot and joins the mountain's list of
 * active nodes; lifting it undoes both. Whether the slot is filled, and at what scale, is saved
 * with its parameters, and initData() uses them to put the piece back. What the slot does not take
 * goes on to the mountain.
 */
#include "packs/market_mermaidpark/node/mountain/S_groove.h"

#include "engine/scene/ClippingNode.h"
#include "host/Kit.h"
#include "packs/market_mermaidpark/node/mountain/S_mountain.h"

namespace daytrip::mermaidpark {
namespace {

constexpr std::string_view kShape = "park/static/groove/1.png";
constexpr SoundId kLitSounds[] = {{26110001}, {26110002}, {26110003}};
constexpr double kSmallestFit = 0.4;
constexpr double kSmallestRatio = 0.58;

}  // namespace

S_groove::S_groove(const Params& params) : StaticNode(params), _isPlace(params["isPlace"].flag()) {
    _categoryName = "s_groove";
    _tag = params["tag"].integerIn(Flower, Diamond, Flower);
    _imgName = _tag == Flower ? kShape : "park/static/groove/2.png";
    _ignoreTouch = true;
    if (params["ratio"].isNumber()) {
        _ratio = params["ratio"].numberIn(kSmallestRatio, 1, 1);
    }
}

S_mountain& S_groove::mountain() const {
    // A slot has to be the direct child of a mountain; under another kind of parent the cast
    // throws.
    return dynamic_cast<S_mountain&>(*getParent());
}

void S_groove::loadOther() {
    createClippingNode();
    // The slots of a solved mountain are removed in initData(), so they need no emblem or lights.
    if (mountain().isSolved()) {
        return;
    }
    _logo = loadEmblem(1);
    // The second look is the lit one, laid over the plain emblem and hidden until a matching piece
    // arrives.
    _logoMask = loadEmblem(2).hide().opacity(0);
    _frame =
        D::img("park/static/groove/1_0.png").to(*this).anchor(0, 0).p(-5, -5).hide().opacity(0);
    _lightMask = D::img("park/static/groove/mask.png").to(*this, 999).p(45, 29).hide();
}

void S_groove::createClippingNode() {
    _clip = make<ClippingNode>(D::img(kShape)).to(*this, 9999).p(center());
}

Sprite& S_groove::loadEmblem(int look) {
    const Point offset = _tag == Flower ? Point{3, -6} : Point{2, -3};
    Sprite& emblem = D::img(fmt::format("park/static/groove/{}_{}.png", _tag, look)).to(*this);
    return emblem.anchor(kFoot).p(Point{cw() / 2, ch()} + offset).scale(1.3);
}

void S_groove::initData() {
    // Not sooner: a piece that is still saved here has to come back in order to go with the slot.
    if (mountain().isSolved()) {
        remove();
        return;
    }
    for (Movable* node : heldItems()) {
        // The first movable piece returns if the slot was saved as filled. Any further one, or one
        // in a slot saved as empty, is deleted together with its saved data. The exchange comes
        // last in the test so that the flag is raised only for a piece that really goes back.
        if (node->isDynamic() && _isPlace && !std::exchange(_isFinsh, true)) {
            placeToGroove(*node, _ratio, true);
        } else if (node->isDynamic()) {
            MivoTool::removeData(*node);
            node->remove();
        }
    }
    // If no piece came back, the slot counts as empty again; otherwise it would refuse everything
    // from then on.
    _isPlace = _isFinsh;
}

void S_groove::onEnterTransitionFinish() {
    StaticNode::onEnterTransitionFinish();
    mountain()._grooveTab.emplace_back(this);
}

double S_groove::fitOf(const Movable& node) const {
    const Rect slot = getBoundingBoxWorld();
    const Rect box = node.getBoundingBoxWorld();
    // The tighter side decides: a slot of 100 by 80 and a box of 200 by 100 give 0.5 and 0.8, so
    // 0.5. An empty box answers 0 instead of dividing by zero.
    return box.empty() ? 0 : std::min(slot.height / box.height, slot.width / box.width);
}

double S_groove::getRatio(const Movable& node) const {
    // The result stays between 0.58 and 1, so a small thing is never enlarged and a big one may
    // still stick out, to be cut by the clip.
    return Tool::limit(fitOf(node) - (MARKET_BG_SCALE2 - 0.75), kSmallestRatio, 1);
}

bool S_groove::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    if (dropPoint(box).x > getBoundingBoxWorld().width + box.width / 2) {
        return false;
    }
    // Something that would have to shrink to 0.4 or less is too big for the slot, except a
    // sandpile, which is taken at any size.
    if (node.isDynamic() && !_isPlace &&
        (fitOf(node) > kSmallestFit || node.isCategory("d_sandpile"))) {
        placeToGroove(node);
        return true;
    }
    return mountain().staticJudgeNode(node);
}

void S_groove::placeToGroove(Movable& node, std::optional<double> ratio, bool noSound) {
    _isPlace = true;
    _ratio = ratio.value_or(getRatio(node));
    // Saved so that the piece returns at this same scale.
    saveParam("ratio", *_ratio);
    saveParam("isPlace", true);
    node.standOn(*_clip, {.pos = {0, -ch() / 2 + 8},
                          .z = 1,
                          .high = 5,
                          .size = node._size * *_ratio,
                          .noSnd = noSound});
    // Things lying on the piece do not go into the slot with it: each is offered to the mountain
    // and falls to the floor if that refuses.
    for (Movable* carried : node.heldItems()) {
        MivoTool::pickNode(*carried);
        if (!mountain().staticJudgeNode(*carried)) {
            carried->placeFloor();
        }
    }
    node._ignoreDetect = true;
    // Last, because putting a node down would undo the lock that solving puts on it.
    activation(node, noSound);
}

bool S_groove::matches(const Movable& node) const {
    // A sandpile counts only when its tag is not 0, while a mould counts with any.
    if (_tag == SandCastle) {
        return node.isCategory("d_mould") || (node.isCategory("d_sandpile") && node._tag != 0);
    }
    return node.isCategory(_tag == Flower ? "d_flower" : "d_diamond");
}

void S_groove::activation(Movable& node, bool noSound) {
    // A piece that does not match stays in the slot but leaves it dark.
    if (!matches(node)) {
        return;
    }
    _isActive = true;
    mountain().addActiveNode(node);
    if (!noSound) {
        soundEffect::playEffectsfx(kLitSounds[_tag - 1]);
    }
    fadeInEvent(*_logoMask);
    fadeInEvent(*_frame);
    // The light sinks to 100 in one second and climbs back to 255 in the next, until the piece is
    // lifted.
    _lightMask->stopAllActions().opacity(255).cycle({showSelf(), fadeTo(1, 100), fadeTo(1, 255)});
}

void S_groove::nodeTouchBegan(Movable& node) {
    _isPlace = false;
    saveParam("isPlace", false);
    node._ignoreDetect = false;
    // Only a lit slot has an entry in the mountain's list and lights to put out.
    if (std::exchange(_isActive, false)) {
        T::removeOrder(mountain()._activeNode, &node);
        fadeOutEvent(*_logoMask);
        fadeOutEvent(*_frame);
        fadeOutEvent(*_lightMask);
    }
}

void S_groove::fadeInEvent(Node& node) {
    // A fade-out still under way would otherwise hide the node just after it was lit.
    node.stopAllActions().show().line({fadeIn(0.1)});
}

void S_groove::fadeOutEvent(Node& node) {
    // Stopping the actions also ends the endless pulse of the light, which would show it again.
    node.stopAllActions().line({fadeOut(0.1), hideSelf()});
}

}  // namespace daytrip::mermaidpark
