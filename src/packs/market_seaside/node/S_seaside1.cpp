/*
 * Takes every drop but a role and settles how it ends: a sand pile fades away, a thing released
 * over sand lands there, one that would meet the sand below falls to it, and the rest goes to the
 * floor. A fall and a direct landing both end in land, which splashes, fills the node and saves
 * its final place. The patches are polygons set up in loadOther, and they must be there before the
 * first drop.
 */
#include "packs/market_seaside/node/S_seaside1.h"

#include "host/Kit.h"
#include "packs/market_seaside/layer/MainLayer.h"
#include "packs/market_seaside/node/S_seaside.h"

namespace daytrip::seaside {
namespace {

constexpr double kSinkSpeed = 500;
/// What sinks right of this lands on the right patch.
constexpr double kPatchBorder = 430;

void splash(Movable& node) {
    // With no surface registered there is simply no splash.
    if (const Ref<S_seaside>& surface = mainLayer()._seaside) {
        surface->loadSpray(node);
    }
}

}  // namespace

S_seaside1::S_seaside1(const Params& params) : StaticNode(params) {
    _categoryName = "s_seaside1";
}

void S_seaside1::loadOther() {
    mainLayer()._seaside1 = this;
    contentSize({1150, 550});
    // jugedIsInSide depends on the order of the points: from the lower left corner over the top to
    // the lower right. The first and last give the limits in x, and the closing edge, the bottom,
    // is tried last.
    _poly1 = {{25.55, 102.62}, {22.67, 268.62}, {410.81, 85.75}, {415.22, 24.49}};
    _poly2 = {
        {402.78, 19.81}, {398.90, 95.18}, {732.27, 152.66}, {1099.82, 184.58}, {1100.28, 13.80}};
    _polyTbl1 = {_poly1};
    _polyTbl2 = {_poly2};
}

bool S_seaside1::staticJudgeNode(Movable& node) {
    if (node.isRole()) {
        return false;
    }
    const Rect box = node.getBoundingBoxWorld();
    const Point pos = dropPoint(box) + Tool::getChangeAnchorOffset(node);
    if (node.isCategory("d_sandpile")) {
        deletSandpile(node, pos, box);
    } else if (pos.x > 0 && getPutPoint(pos)) {
        // Already over sand, so there is no fall.
        land(node, pos);
    } else if (jugedIsInSide(node, _poly1, pos) && jugedIsInSide(node, _poly2, pos)) {
        // Both patches were found to have a landing point, so the value() in fallIn holds
        // whichever is chosen. An x of 500 is right of 430 and takes _poly2.
        fallIn(node, pos, pos.x > kPatchBorder ? _poly2 : _poly1);
    } else {
        node.placeFloor();
    }
    return true;
}

bool S_seaside1::getPutPoint(Point pos) const {
    const auto holds = [pos](const Polygon& patch) { return PT::inPolygon(pos, patch) > 0; };
    return std::ranges::any_of(_polyTbl1, holds) || std::ranges::any_of(_polyTbl2, holds);
}

/// Where a node that sinks from a point meets the patch: on the first of its edges, in their
/// order, that lies below.
std::optional<Point> S_seaside1::jugedIsInSide(const Movable& node, const Polygon& patch,
                                               Point from) const {
    const Point offset = Tool::getChangeAnchorOffset(node);
    const double half = node.getBoundingBoxWorld().width / 2;
    from += offset;
    // Pulls the point over the patch: an x of 500 tested against _poly1 becomes 415.22.
    Tool::limitNodePos(from, patch.front().x, patch.back().x, 20, kOpen);
    for (std::size_t edge = 0; edge < patch.size(); ++edge) {
        const std::optional<Point> hit = PT::crossing(from, from - Point{0, 5000}, patch[edge],
                                                      patch[(edge + 1) % patch.size()]);
        if (!hit) {
            continue;
        }
        Point landing = *hit + offset;
        if (landing.y > 200) {
            // The random part makes two calls for the same point differ, so a caller that needs
            // one landing place must keep the result.
            landing.y -= RD::number(5, 15) * MARKET_BG_SCALE2;
        }
        // At either end of the patch, the node's whole width stays on it.
        landing.x += edge == 0 ? half : edge == patch.size() - 2 ? -half : 0;
        return landing;
    }
    return {};
}

void S_seaside1::fallIn(Movable& node, Point from, const Polygon& patch) {
    // Worked out once and used for the saved place, the fall and the landing, which must agree.
    const Point landing = jugedIsInSide(node, patch, from).value();
    Node& floor = mainLayer().getFloorNode(&node);
    // Saved where it will lie, so that it is there even if the child leaves at once.
    MivoTool::saveData(node, landing, this);
    node.changeParent(floor, -10 * (from.y + node.getBottomY() - node.worldy()));
    // No touch may interrupt the fall; land lifts the lock at its end.
    node._ignoreTouch = true;
    node.line({
        moveTo(PT::distance(from, landing) / kSinkSpeed,
               floor.convertToNodeSpace(convertToWorldSpace(landing))),
        fn([bed = ref(this), &node, landing] { bed->land(node, landing); }),
    });
}

void S_seaside1::land(Movable& node, Point pos) {
    node.placeNode(*this, {.pos = pos, .high = 0, .noIgnore = true});
    splash(node);
    // The cast is not checked, so whatever gets here must be a DynamicNode.
    node.as<DynamicNode>()->fillWater();
    // Settles 30 deeper into the sand, and only then can be touched again and has its place saved.
    node.line({moveBy(0.4, {0, -30}), fn([&node] {
                   node._ignoreTouch = false;
                   node.updateNodeData();
               })});
}

void S_seaside1::deletSandpile(Movable& node, Point pos, const Rect& box) {
    Tool::limitNodePos(pos, 30 + box.width / 2, cw() - box.width / 2 - 20, 70, 400);
    node.placeNode(*this, {.pos = pos, .high = 0});
    splash(node);
    // Lifted half-way, it would stay half faded.
    node._ignoreTouch = true;
    node.line({
        together({moveBy(0.2, {0, -10}), fadeOut(0.2)}),
        fn([&node] { MivoTool::removeData(node); }),
        removeSelf(),
    });
}

void S_seaside1::nodeTouchBegan(Movable& node) {
    for (const Ref<Node>& mask : _seaSideMask) {
        if (mask && mask->isInside(node)) {
            mask.remove();
        }
    }
    // Done after the loop, as erasing inside it would break the iteration.
    T::removeGone(_seaSideMask);
}

}  // namespace daytrip::seaside
