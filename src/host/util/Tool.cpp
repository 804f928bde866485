/*
 * Gathers helpers for placing, reparenting, flagging and greying nodes, and for effects and scene
 * changes. The geometry works across three spaces: a node's own, its parent's and the screen's,
 * and a point has to be converted before it is used in another. Nothing is stored here; the world
 * root, the audio and scene requests are reached through the current host.
 */
#include "host/util/Tool.h"

#include <algorithm>

#include "host/shell/Director.h"
#include "host/shell/Host.h"
#include "host/util/Display.h"
#include "host/util/Globals.h"
#include "host/world/Item.h"
#include "host/world/WorldRoot.h"

namespace daytrip::Tool {
namespace {

constexpr double kLoadingZ = 9990000;
constexpr double kLoadingSeconds = 0.3;

// The pointer to member lets both flags share one walk. Nodes that are no items are passed over,
// but items below them are still reached.
void setOnAllItems(Node& node, bool Item::*flag, bool value) {
    for (Node* below : node.subtree()) {
        if (auto* item = below->as<Item>()) {
            item->*flag = value;
        }
    }
}

/// How much larger a node's own space is on the screen, along each of its axes.
Point screenScale(const Node& node) {
    // The length of each transformed axis ignores rotation: a node at scale 2 turned by 90 degrees
    // has a = 0 and b = 2, which gives 2. Mirroring is lost too, as a length has no sign.
    const Affine world = node.toWorld();
    return {std::hypot(world.a, world.b), std::hypot(world.c, world.d)};
}

void fadeGrey(Sprite& sprite, double to, double seconds) {
    // Starting from the present amount lets a recovery take over from a half-done greying without
    // a jump.
    const double from = sprite.programFloat("u_amount");
    const auto show = [&sprite, from, to](double t) {
        const double amount = from + (to - from) * t;
        amount > 0 ? sprite.setShader("grey").setProgramFloat("u_amount", amount)
                   : sprite.clearShader();
    };
    if (seconds > 0) {
        sprite.line({tween(seconds, show)});
    } else {
        show(1);
    }
}

}  // namespace

double limit(double value, double low, double high) {
    // `std::clamp` is undefined when the bounds cross. A box 1300 wide on a screen of 1280 gets
    // the bounds 0 and -20, and so -10, sticking out equally on both sides.
    return low > high ? (low + high) / 2 : std::clamp(value, low, high);
}

void limitNodePos(Point& pos, double minX, double maxX, double minY, double maxY) {
    pos = {limit(pos.x, minX, maxX), limit(pos.y, minY, maxY)};
}

Point getChangeAnchorOffset(const Node& node, Point anchor) {
    const Rect box = node.getBoundingBox();
    // A box at (100, 50), 40 wide, has its foot at (120, 50); a node standing at (120, 60) gives
    // (0, 10).
    return node.point() - box.origin() - Point{box.width * anchor.x, box.height * anchor.y};
}

void changeAnchorP(Node& node, Point anchor) {
    // Has to be worked out before the anchor changes, since it asks where the new anchor's spot
    // lies in the parent under the old one.
    const Point pivot = node.toParent().apply({node.cw() * anchor.x, node.ch() * anchor.y});
    node.anchor(anchor).p(pivot);
}

void resetParent(Node& node, Node& parent, std::optional<double> z) {
    // Read before the move, after which `getParent` would give the new parent. A node without a
    // parent counts as unscaled.
    const Point before = node.getParent() ? screenScale(*node.getParent()) : Point{1, 1};
    const Point after = screenScale(parent);
    node.changeParent(parent, z.value_or(node.z()));
    // A parent scaled to zero would divide by zero, so the node then keeps its own scale.
    // Otherwise a node of scale 1 going from a parent at 2 to one at 0.5 gets 4.
    if (after.x > 0 && after.y > 0) {
        node.scale(node.scaleX() * before.x / after.x, node.scaleY() * before.y / after.y);
    }
}

void limitRectMove(Node& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point corner = box.origin();
    limitNodePos(corner, 0, V::w() - box.width, 0, V::h() - box.height);
    // The node's point is not the box's corner, so the corner's shift is added to it. The node
    // needs a parent here.
    node.p(node.getParent()->convertToNodeSpace(node.worldpoint() + corner - box.origin()));
}

Formula getFormulaAB(Point first, Point second) {
    // Two points with the same x give the level line through `first` instead of a division by
    // zero.
    const double a = first.x == second.x ? 0 : (second.y - first.y) / (second.x - first.x);
    return {a, first.y - a * first.x};
}

double judgeLineDir(Point from, Point to, Point point) {
    // Only the sign is of use, as the size grows with the line's length. From (0, 0) to (0, 10),
    // the point (5, 0) gives 50: on the right.
    return (point.x - from.x) * (to.y - from.y) - (point.y - from.y) * (to.x - from.x);
}

void cascadeSetIgnoreDetect(Node& node, bool ignore) {
    setOnAllItems(node, &Item::_ignoreDetect, ignore);
}

void cascadeSetIgnoreTouch(Node& node, bool ignore) {
    setOnAllItems(node, &Item::_ignoreTouch, ignore);
}

ColorBox& loadMask(Size size, Color color, double opacity) {
    return U::loadNodeMask({size, color, opacity}).anchor(0, 0);
}

Particles& createParticle(std::string_view name, Node& parent, bool autoRemove) {
    Particles& effect = make<Particles>(name).to(parent).setAutoRemove(autoRemove);
    if (const Ref<WorldRoot>& root = Host::current().director().rootNode) {
        effect.setFreeSpace(*root);
    }
    return effect;
}

void loadCommonFloorPar(Node& node) {
    // The box is in the parent's space, so the puff becomes a sibling of the node; `node` must
    // have a parent.
    createParticle("landing", *node.getParent())
        .p(node.getBoundingBox().bottomCenter())
        .z(node.z() + 1);
}

void shaderTurnGrey(Sprite& sprite, double seconds) {
    fadeGrey(sprite, 1, seconds);
}

void shaderGreyRecover(Sprite& sprite, double seconds) {
    fadeGrey(sprite, 0, seconds);
}

void setEffect(SoundHandle handle, Point point, std::optional<double> near,
               std::optional<double> far) {
    Host::current().audio().setPosition(handle, point, near.value_or(V::w_2()),
                                        far.value_or(V::w()));
}

void enterSceneWithLoading(std::string_view place, const SceneParams& params, double seconds,
                           Color color) {
    Host::current().director().requestScene(place, params, seconds, color);
}

Node& loadingBgShow(Node& layer, std::function<void()> callback) {
    // Starts at opacity 0 and stays after the callback until someone removes it. The callback is a
    // step on the cover, so stopping the cover's actions early drops it.
    Node& cover = loadMask(V::fullSize(), kWhite, 0).to(layer, kLoadingZ);
    cover.line({fadeIn(kLoadingSeconds), fn(std::move(callback))});
    return cover;
}

}  // namespace daytrip::Tool
