#include "host/world/Hiding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorBox.h"
#include "host/item/Wearable.h"
#include "host/shell/Host.h"
#include "host/util/Display.h"
#include "host/util/Globals.h"
#include "host/world/BaseMainLayer.h"
#include "host/world/MivoTool.h"
#include "host/world/Movable.h"
#include "host/world/TouchRouter.h"
#include "host/world/WorldRoot.h"
#include "host/world/WorldRules.h"

namespace daytrip {
namespace {

/// Where a finger would aim, as shares of the node's box; the middle comes first.
constexpr Point kAims[] = {{0.5, 0.5}, {0.2, 0.2}, {0.8, 0.2}, {0.2, 0.8}, {0.8, 0.8}};
/// Things that stand behind one another are passed one by one, up to this many.
constexpr int kMostLayers = 4;
/// The picture of a node is looked at on a grid of points this far apart on the screen, with at
/// least the fewest and at most the most points a side.
constexpr double kGridSpacing = 4;
constexpr int kFewestPoints = 8;
constexpr int kMostPoints = 24;

/// The fixed item that gets a touch at this point before the node does. Loose things do not count,
/// since they can be taken away.
Item* blockerAt(const Movable& node, Point world) {
    const std::vector<Node*> candidates = Host::current().touches().candidatesAt(world, &node);
    const auto own = std::ranges::find(candidates, &node);
    if (own == candidates.end()) {
        return nullptr;
    }
    for (Node* before : std::span(candidates.begin(), own)) {
        auto* item = before->as<Item>();
        if (item && item->_myType == ItemKind::StaticNode && !node.isInside(*item)) {
            return item;
        }
    }
    return nullptr;
}

Rect moved(const Rect& box, Point by) {
    return {box.x + by.x, box.y + by.y, box.width, box.height};
}

/// The box in the world around all that a sprite can paint, with a margin for rounding: its
/// content, and its picture, which keeps its own size at the lower left corner. A transform that
/// has collapsed reaches everywhere, as its inverse only undoes its shift.
Rect reachOf(const Sprite& sprite, const Affine& toWorld, Point toLanding) {
    constexpr double kMargin = 1;
    if (!toWorld.invertible()) {
        constexpr double kEverywhere = 1e300;
        return {-kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere};
    }
    const Size picture = sprite.pictureSize();
    const Rect local{0, 0, std::max(sprite.cw(), picture.width),
                     std::max(sprite.ch(), picture.height)};
    const Rect world = moved(toWorld.bounds(local), toLanding);
    return {world.x - kMargin, world.y - kMargin, world.width + 2 * kMargin,
            world.height + 2 * kMargin};
}

/// Where a picture is painted at least this opaque, as drawn, what lies behind it hardly shows; a
/// light's beam or a faint shadow is seen through.
constexpr double kCovers = 0.5;

/// A picture or a fill as it is drawn: where its pixels are in the world, how opaque the node is
/// drawn, with what its ancestors pass on, and how far, in the world, the thing that it is part of
/// is yet to fall: what is coming down counts where it lands, as it will cover the node then.
struct Painting {
    Sprite* sprite = nullptr;
    /// From the world to the sprite's own space, as it stands now.
    Affine fromWorld;
    double alpha = 1;
    Point toLanding;
    /// The innermost clip that it is drawn through, an index into the clips; or none.
    int clip = -1;
    /// Where in the world, once landed, it may paint at all: a point outside is passed over
    /// without reading the picture.
    Rect reach;

    Painting(Sprite& drawn, const Affine& toWorld, double opacity, Point fall, int through = -1)
        : sprite(&drawn),
          fromWorld(toWorld.inverse()),
          alpha(opacity),
          toLanding(fall),
          clip(through),
          reach(reachOf(drawn, toWorld, fall)) {}

    bool reaches(Point world) const { return reach.contains(world); }

    /// How opaque it is drawn, from 0 to 1, at a point of the world once all has landed.
    double at(Point world) const {
        if (!reaches(world)) {
            return 0;
        }
        const Point local = fromWorld.apply(world - toLanding);
        // Without a picture it is a colour box, filled all over.
        if (!sprite->picture()) {
            const bool inside =
                local.x >= 0 && local.x < sprite->cw() && local.y >= 0 && local.y < sprite->ch();
            return inside ? alpha : 0;
        }
        return alpha * sprite->opacityAt(local);
    }
};

/// A clip that pictures are drawn through: they show only where its stencil is painted more opaque
/// than its threshold, or only elsewhere when it is inverted.
struct Clip {
    const ClippingNode* node;
    std::vector<Painting> stencil;
    /// The clip that this one lies in, or none.
    int outer;

    bool shows(Point world) const {
        const bool painted = std::ranges::any_of(stencil, [this, world](const Painting& paint) {
            return paint.at(world) > node->alphaThreshold();
        });
        return painted != node->isInverted();
    }
};

/// What is drawn in front of a node that is being judged.
struct InFront {
    std::vector<Painting> paintings;
    std::vector<Clip> clips;
    /// How many nodes were walked to find them.
    long walked = 0;
    /// Past this many the walk stops, as the judging may look at no more.
    long mostWalked = std::numeric_limits<long>::max();

    bool walkedEnough() const { return walked > mostWalked; }
    std::size_t walksLeft() const {
        return walkedEnough() ? 0 : static_cast<std::size_t>(mostWalked - walked);
    }

    /// Whether the painting shows at the point, through all the clips that it is drawn through.
    bool shows(const Painting& painting, Point world) const {
        for (int clip = painting.clip; clip >= 0; clip = clips[clip].outer) {
            if (!clips[clip].shows(world)) {
                return false;
            }
        }
        return true;
    }
};

/// The opacity with which a sprite draws itself when its ancestors pass on `alpha`.
double drawnAlpha(const Sprite& sprite, double alpha) {
    const double own = std::min(alpha, 1.0);
    return sprite.shaderName().empty() ? own : sprite.programFloat("u_opa", own);
}

/// Whether a node draws what can cover: a picture, or the fill of a colour box.
bool paints(const Sprite* sprite) {
    return sprite && (sprite->picture() || sprite->as<ColorBox>());
}

/// How a node is drawn with the transform and the opacity that its parent passes on, and what it
/// passes on in turn: its own opacity only once it cascades.
struct Drawing {
    Affine toWorld;
    double alpha;
    double passedOn;
};

Drawing drawingOf(const Node& at, const Affine& parentToWorld, double parentAlpha) {
    const double alpha = parentAlpha * at.opacity() / 255;
    return {parentToWorld * at.toParent(), alpha, at.passesOpacity() ? alpha : parentAlpha};
}

/// The pictures and fills of a node and all below it, as they are drawn with the transform and the
/// opacity that its parent passes on, the stencils of clips included, as their clip draws them.
void collectPaint(Node& at, const Affine& parentToWorld, double parentAlpha, Point toLanding,
                  int clip, std::vector<Painting>& found) {
    const Drawing drawing = drawingOf(at, parentToWorld, parentAlpha);
    auto* sprite = at.as<Sprite>();
    if (paints(sprite) && drawing.alpha > 0) {
        found.emplace_back(*sprite, drawing.toWorld, drawnAlpha(*sprite, drawing.alpha), toLanding,
                           clip);
    }
    for (Node* child : at.children()) {
        if (child->isVisible()) {
            collectPaint(*child, drawing.toWorld, drawing.passedOn, toLanding, clip, found);
        }
    }
}

/// How a cover is measured: in the world as it will be once what falls has landed, but for the node
/// being judged, which is tried at other spots while its own landing ends and so counts where it
/// stands. That one can also be left out, to see what it hides.
struct Looking {
    const Node& judged;
    bool withoutJudged = false;
    /// Only what the judged node draws counts, to see what it hides by itself.
    bool onlyJudged = false;
    /// What is still coming down is left out too, to see what showed before it came.
    bool withoutFalling = false;
    /// Once this share of the node is found covered, it is measured no further.
    double enough = 1;
};

/// Where the walk in drawing order is: the transform and the opacity that the node's parent passes
/// on, how far the thing that it is part of is yet to fall, and the clip that it is drawn through.
struct Walk {
    Affine parentToWorld;
    double parentAlpha = 1;
    Point toLanding;
    int clip = -1;
    /// Whether what is drawn here counts: all of it, or only what the judged node draws.
    bool counts = true;
};

/// A node as the walk comes to it: how it is drawn itself, and where the walk stands for its
/// children.
struct Visit {
    Affine toWorld;
    double alpha;
    Walk inside;
};

/// Comes to a node, and to the stencil of a clip, through which its children are drawn.
Visit enter(Node& at, const Walk& walk, InFront& found) {
    const Drawing drawing = drawingOf(at, walk.parentToWorld, walk.parentAlpha);
    Visit visit{drawing.toWorld, drawing.alpha, walk};
    visit.inside.parentToWorld = drawing.toWorld;
    visit.inside.parentAlpha = drawing.passedOn;
    // A clip holds its stencil.
    const auto* clip = at.children().empty() ? nullptr : at.as<ClippingNode>();
    if (clip && clip->stencil()) {
        visit.inside.clip = static_cast<int>(found.clips.size());
        Clip& added = found.clips.emplace_back(Clip{clip, {}, walk.clip});
        collectPaint(*clip->stencil(), visit.toWorld, 1, walk.toLanding, -1, added.stencil);
    }
    return visit;
}

/// Whether a fill spans all the screen, as the night's darkness does: it veils all alike, and so
/// hides nothing.
bool isVeil(const Rect& fill) {
    return fill.contains(Point{0, 0}) && fill.contains(Point{V::w(), V::h()});
}

/// Pictures of a node may reach a little past the box by which a search finds it, as a role's hair
/// does past its own.
constexpr double kPastTheBox = Movable::kFingerSize;

/// The box in a node's own space around a box in the world, with the margin, to search its children
/// in; none, and so all of them, where the node's transform has collapsed.
std::optional<Rect> areaIn(const Affine& toWorld, const Rect& world) {
    if (!toWorld.invertible()) {
        return {};
    }
    const Rect wider{world.x - kPastTheBox, world.y - kPastTheBox, world.width + 2 * kPastTheBox,
                     world.height + 2 * kPastTheBox};
    return toWorld.inverse().bounds(wider);
}

/// What, let fall to a floor, is still falling inside this node.
std::vector<Node*> fallingInside(const Node& parent) {
    std::vector<Node*> found;
    for (const Ref<Movable>& falling : MivoTool::rules().letFall) {
        if (falling && falling->isFalling() && falling->getParent() == &parent) {
            found.push_back(falling.get());
        }
    }
    return found;
}

/// The children of a node that may be drawn into a box of the world, or come down into it, back to
/// front: those that the search by area finds near it, those that no search can find, such as
/// plain pictures, and what is still falling; only those drawn after `after`, if given, and no
/// more than `most` of the frontmost. What lies elsewhere is not read.
std::vector<Node*> childrenNear(Node& node, const Affine& toWorld, const Rect& box,
                                const Node* after = nullptr,
                                std::size_t most = std::numeric_limits<std::size_t>::max(),
                                std::uint8_t marks = 0) {
    std::vector<Node*> near;
    const auto inFront = [after](const Node* child) {
        return !after || Node::isBehind(after, child);
    };
    node.visitChildrenTouchableIn(
        areaIn(toWorld, box),
        [&](Node* child) {
            near.push_back(child);
            return near.size() <= most;
        },
        marks, marks == 0, after);
    for (Node* falling : fallingInside(node)) {
        if (inFront(falling) && std::ranges::find(near, falling) == near.end()) {
            near.push_back(falling);
        }
    }
    std::ranges::sort(near, &Node::isBehind);
    return near;
}

/// Adds the node's own picture or fill, if it reaches into `box` once landed.
void addOwn(Sprite* sprite, const Visit& visit, const Rect& box, InFront& found) {
    if (!paints(sprite) || !visit.inside.counts || visit.alpha <= 0) {
        return;
    }
    const Rect drawn =
        moved(visit.toWorld.bounds({0, 0, sprite->cw(), sprite->ch()}), visit.inside.toLanding);
    if (drawn.intersects(box) && (sprite->picture() || !isVeil(drawn))) {
        found.paintings.emplace_back(*sprite, visit.toWorld, drawnAlpha(*sprite, visit.alpha),
                                     visit.inside.toLanding, visit.inside.clip);
    }
}

/// Adds, in drawing order, what a node that is drawn after the one being measured, and all below
/// it, draw into `box` once landed.
void collectDrawn(Node& at, const Looking& looking, const Rect& box, InFront& found, Walk walk) {
    ++found.walked;
    if (found.walkedEnough() || !at.isVisible() ||
        (looking.withoutJudged && &at == &looking.judged)) {
        return;
    }
    // Only a sprite can be a thing that falls; most nodes are neither, and are asked so once.
    auto* sprite = at.as<Sprite>();
    const auto* movable = sprite ? sprite->as<Movable>() : nullptr;
    if (looking.withoutFalling && movable && movable->isFalling()) {
        return;
    }
    if (movable && &at != &looking.judged) {
        walk.toLanding += stillToFall(*movable);
    }
    walk.counts = walk.counts || &at == &looking.judged;
    const Visit visit = enter(at, walk, found);
    const std::vector<Node*> children =
        at.hasChildren() ? childrenNear(at, visit.toWorld, box, nullptr, found.walksLeft())
                         : std::vector<Node*>{};
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0 && !found.walkedEnough(); ++child) {
        collectDrawn(**child, looking, box, found, visit.inside);
    }
    addOwn(sprite, visit, box, found);
    for (; child != children.end() && !found.walkedEnough(); ++child) {
        collectDrawn(**child, looking, box, found, visit.inside);
    }
}

/// The way down from the world's root to a node inside it, the root first.
std::vector<Node*> wayDown(Node& node) {
    Node& root = MivoTool::rootNode();
    std::vector<Node*> way{&node};
    while (way.back() != &root) {
        way.push_back(way.back()->getParent());
    }
    std::ranges::reverse(way);
    return way;
}

/// Where only what the judged node draws counts, and neither it nor `node` holds the other, only
/// the way down to the judged node and what it holds is walked: what else is drawn after `node`
/// adds nothing. Answers whether it was so.
bool collectOnlyJudged(Node& node, const Looking& looking, const Rect& box, InFront& found) {
    auto& judged = const_cast<Node&>(looking.judged);
    if (!looking.onlyJudged || looking.withoutJudged || &judged == &node) {
        return false;
    }
    const std::vector<Node*> way = wayDown(node);
    if (!judged.isInside(MivoTool::rootNode())) {
        return true;
    }
    const std::vector<Node*> judgedWay = wayDown(judged);
    const std::size_t common = std::ranges::mismatch(way, judgedWay).in1 - way.begin();
    if (common == way.size() || common == judgedWay.size()) {
        return false;
    }
    if (std::ranges::any_of(way, [](const Node* at) { return !at->isVisible(); }) ||
        !Node::isBehind(way[common], judgedWay[common])) {
        return true;
    }
    Walk walk{MivoTool::rootNode().getParent() ? MivoTool::rootNode().getParent()->toWorld()
                                               : Affine{}};
    walk.counts = false;
    for (std::size_t level = 0; level < common; ++level) {
        walk = enter(*way[level], walk, found).inside;
    }
    // As the whole walk comes to them, after what is drawn before them.
    for (std::size_t level = common; level + 1 < judgedWay.size(); ++level) {
        Node& at = *judgedWay[level];
        ++found.walked;
        const auto* movable = at.as<Movable>();
        if (!at.isVisible() || (looking.withoutFalling && movable && movable->isFalling())) {
            return true;
        }
        if (at.as<Sprite>()) {
            walk.toLanding += stillToFall(at);
        }
        walk = enter(at, walk, found).inside;
    }
    collectDrawn(judged, looking, box, found, walk);
    return true;
}

/// Collects, in drawing order, the pictures drawn after `node`, and so in front of it, that reach
/// into `box` once landed. What the node holds is drawn with it. Only what comes after the node on
/// its way down from the world's root is walked: what is drawn before it cannot cover it.
void collectDrawnAfter(Node& node, const Looking& looking, const Rect& box, InFront& found) {
    if (collectOnlyJudged(node, looking, box, found)) {
        return;
    }
    Node& root = MivoTool::rootNode();
    const std::vector<Node*> way = wayDown(node);
    if (std::ranges::any_of(way, [&looking](const Node* at) {
            return !at->isVisible() || (looking.withoutJudged && at == &looking.judged);
        })) {
        return;
    }
    std::vector<Visit> visits;
    Walk walk{root.getParent() ? root.getParent()->toWorld() : Affine{}};
    walk.counts = !looking.onlyJudged;
    for (std::size_t level = 0; level + 1 < way.size(); ++level) {
        walk = visits.emplace_back(enter(*way[level], walk, found)).inside;
    }
    // What lies deeper on the way is drawn before what follows it higher up.
    for (std::size_t level = visits.size(); level-- > 0 && !found.walkedEnough();) {
        Node& at = *way[level];
        const Node* next = way[level + 1];
        const std::vector<Node*> children =
            childrenNear(at, visits[level].toWorld, box, next, found.walksLeft());
        // A parent draws itself between its children behind it and those in front.
        bool ownDrawn = next->z() >= 0;
        for (auto child = children.begin(); child != children.end() && !found.walkedEnough();
             ++child) {
            if (!ownDrawn && (*child)->z() >= 0) {
                addOwn(at.as<Sprite>(), visits[level], box, found);
                ownDrawn = true;
            }
            collectDrawn(**child, looking, box, found, visits[level].inside);
        }
        if (!ownDrawn) {
            addOwn(at.as<Sprite>(), visits[level], box, found);
        }
    }
}

/// The thing that a picture drawn over the node belongs to, as it stands among the node's
/// neighbours: the outermost item on the node's own floor, else the item that the picture is part
/// of. Null for a picture of what holds the node, which it cannot come out in front of.
Item* thingOf(Node& drawn, const Movable& node) {
    Node* outermost = &drawn;
    while (outermost->getParent() && outermost->getParent() != node.getParent()) {
        outermost = outermost->getParent();
    }
    Item* item = outermost->getParent() ? outermost->as<Item>() : nullptr;
    item = item ? item : itemAround(&drawn);
    return item && !node.isInside(*item) ? item : nullptr;
}

/// Where the node's own pictures are painted, whatever their opacity: itself and those of its parts
/// that are no items of their own, shown with it. What falls counts where it lands.
std::vector<Painting> ownPictures(Node& node, Point toLanding) {
    std::vector<Painting> found;
    std::vector<Node*> parts{&node};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto* sprite = parts[i]->as<Sprite>();
        if (sprite && sprite->picture() && sprite->opacity() > 0) {
            found.emplace_back(*sprite, sprite->toWorld(), 1, toLanding);
        }
        for (Node* child : parts[i]->children()) {
            if (child->isVisible() && !child->as<Item>()) {
                parts.push_back(child);
            }
        }
    }
    return found;
}

/// The part of the world, as it stands now, that is on the screen with the root scrolled to this x,
/// as far as the root goes, the world lifted as the place lifts it for that view, and moved up or
/// down as far as the place lets it.
Rect screenAt(double rootX) {
    const WorldRoot& root = MivoTool::rootNode();
    const BaseMainLayer& layer = MivoTool::mainLayer();
    // As the root scrolls, within its limits; where they cross, its lower limit holds.
    const double x = std::max(std::min(rootX, root.maxX), root.minX);
    const Point shift{x - root.px(), layer.liftAt(x) - layer.lift()};
    const bool rises = root.minY < root.maxY && !layer.isForbidMoveY();
    const double down = rises ? root.py() - root.minY : 0;
    const double up = rises ? root.maxY - root.py() : 0;
    return {-shift.x, -shift.y - up, V::w(), V::h() + up + down};
}

/// The screens on which a child may look for what lies in the box: as it is now, and scrolled to
/// have the box in the middle or nearer either edge; where the ground climbs as the view scrolls,
/// one may show what another leaves below the screen's foot.
std::vector<Rect> viewsOf(const Rect& box) {
    const double now = MivoTool::rootNode().px();
    std::vector<Rect> views{screenAt(now)};
    for (const double share : kLookingAt) {
        views.push_back(screenAt(now + share * V::w() - box.center().x));
    }
    return views;
}

/// The points of the grid over the box, in the world, where the node's own pictures are painted;
/// and adds to `looks` how many times a picture was looked into.
std::vector<Point> paintedPoints(Node& node, const Rect& box, Point toLanding, long& looks) {
    const std::vector<Painting> own = ownPictures(node, toLanding);
    std::vector<Point> painted;
    const auto across = [](double length) {
        return std::clamp(static_cast<int>(std::ceil(length / kGridSpacing)), kFewestPoints,
                          kMostPoints);
    };
    const int columns = across(box.width);
    const int rows = across(box.height);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Point point = box.origin() + Point{box.width * (column + 0.5) / columns,
                                                     box.height * (row + 0.5) / rows};
            if (std::ranges::any_of(own, [point, &looks](const Painting& paint) {
                    looks += paint.reaches(point) ? 1 : 0;
                    return paint.at(point) > 0;
                })) {
                painted.push_back(point);
            }
        }
    }
    return painted;
}

/// `paintedPoints`, found once for each node and shape of its box while a landing is being judged:
/// a node that is only moved, as the judging tries it at spot after spot, is painted at the same
/// points of its box.
std::vector<Point> paintedPointsOnce(Node& node, const Rect& box, Point toLanding, long& looks) {
    if (!MivoTool::rules().measuresLeft) {
        return paintedPoints(node, box, toLanding, looks);
    }
    const Affine toWorld = node.toWorld();
    const Affine shape{toWorld.a, toWorld.b, toWorld.c, toWorld.d};
    std::vector<PaintedGrid>& found = MivoTool::rules().painted;
    const auto known =
        std::ranges::find_if(found, [&node, &box, &shape, toLanding](const PaintedGrid& at) {
            return at.node.get() == &node && at.toLanding == toLanding && at.shape == shape &&
                   at.box.width == box.width && at.box.height == box.height;
        });
    if (known == found.end()) {
        found.push_back(
            {Ref<Node>(&node), box, toLanding, shape, paintedPoints(node, box, toLanding, looks)});
        return found.back().points;
    }
    std::vector<Point> points = known->points;
    if (known->box != box) {
        const Point by = box.origin() - known->box.origin();
        for (Point& point : points) {
            point += by;
        }
    }
    return points;
}

/// How many of the points the screen shows.
std::ptrdiff_t countShown(const Rect& screen, const std::vector<Point>& points) {
    return std::ranges::count_if(points, [&screen](Point point) { return screen.contains(point); });
}

/// Of the views, the first that shows most of the points, which lie in the box: one that shows the
/// box whole shows them all.
Rect bestView(const std::vector<Rect>& views, const std::vector<Point>& points, const Rect& box) {
    const auto whole = std::ranges::find_if(views, [&box](const Rect& screen) {
        return screen.contains(box.origin()) && screen.contains({box.right(), box.top()});
    });
    return *std::ranges::max_element(
        views.begin(), whole == views.end() ? whole : whole + 1, {},
        [&points](const Rect& screen) { return countShown(screen, points); });
}

/// How much of a node's picture, on the grid, shows and is covered, and by which things; and as
/// much of its face, where it has one.
struct Cover {
    int shown = 0;
    int covered = 0;
    int faceShown = 0;
    int faceCovered = 0;
    /// In the order met, so that a tie goes the same way in every run.
    std::vector<std::pair<Item*, int>> coverers;
};

// The pictures' own pixels are compared, not their boxes: a box holds the clear margins around a
// picture and the gaps between a chair's legs, through which a child sees what lies behind.
Cover coverOf(Movable& node, const Looking& looking) {
    Cover cover;
    if (!MivoTool::hasWorld() || !node.isInside(MivoTool::rootNode())) {
        return cover;
    }
    const Point toLanding = &node == &looking.judged ? Point{} : stillToFall(node);
    const Rect box = moved(node.getBoundingBoxWorld(), toLanding);
    std::optional<long>& left = MivoTool::rules().measuresLeft;
    InFront inFront;
    if (left) {
        inFront.mostWalked = std::max(0L, *left);
    }
    // What cannot be measured to the end within what the judging may still look at, as among tens
    // of thousands in a full tray, ends the measuring and counts as hidden: what is not measured
    // may be hidden.
    long looks = 0;
    const auto spent = [&] { return left && looks + inFront.walked > *left; };
    const auto unmeasured = [&] {
        *left -= looks + inFront.walked;
        return Cover{.shown = 1, .covered = 1};
    };
    collectDrawnAfter(node, looking, box, inFront);
    if (spent()) {
        return unmeasured();
    }
    // The frontmost picture is found first.
    std::ranges::reverse(inFront.paintings);
    // The points where the node is painted, and the one view of all that shows most of them: what
    // no view brings onto the screen is as good as covered.
    const std::vector<Point> painted = paintedPointsOnce(node, box, toLanding, looks);
    // The face's points are among the node's, in the same order.
    Node* face = node.face();
    const std::vector<Point> facePainted =
        face ? paintedPointsOnce(*face, box, toLanding, looks) : std::vector<Point>{};
    auto nextOfFace = facePainted.begin();
    const Rect view = bestView(viewsOf(box), painted, box);
    const double enough = static_cast<double>(painted.size()) * looking.enough;
    for (const Point point : painted) {
        // What is found so far is covered enough: the rest counts as shown, and uncounted.
        if (looking.enough < 1 && cover.covered >= enough) {
            cover.shown = static_cast<int>(painted.size());
            break;
        }
        if (spent()) {
            return unmeasured();
        }
        ++cover.shown;
        const bool ofFace = nextOfFace != facePainted.end() && *nextOfFace == point;
        nextOfFace += ofFace ? 1 : 0;
        cover.faceShown += ofFace ? 1 : 0;
        // What no view shows is no work of the judged node's alone.
        if (!view.contains(point)) {
            const int unseen = looking.onlyJudged ? 0 : 1;
            cover.covered += unseen;
            cover.faceCovered += ofFace ? unseen : 0;
            continue;
        }
        const auto over = std::ranges::find_if(
            inFront.paintings, [&inFront, point, &looks](const Painting& paint) {
                looks += paint.reaches(point) ? 1 : 0;
                return paint.at(point) >= kCovers && inFront.shows(paint, point);
            });
        if (over == inFront.paintings.end()) {
            continue;
        }
        ++cover.covered;
        cover.faceCovered += ofFace ? 1 : 0;
        Item* thing = thingOf(*over->sprite, node);
        const auto known = std::ranges::find(cover.coverers, thing, &std::pair<Item*, int>::first);
        if (thing && known == cover.coverers.end()) {
            cover.coverers.emplace_back(thing, 1);
        } else if (thing) {
            ++known->second;
        }
    }
    if (left) {
        *left -= looks + inFront.walked;
    }
    return cover;
}

/// A child looks for a role's face, and misses the role once half of it is hidden, as it misses a
/// thing once three quarters are: what hides a role counts so much more.
constexpr double kRoleMissed = 0.5;

/// The share of a node that is covered, as a child misses it: of its picture, or of its face where
/// more of that is.
double shareOf(const Cover& cover) {
    const auto share = [](int covered, int shown) {
        return shown == 0 ? 0.0 : static_cast<double>(covered) / shown;
    };
    if (cover.faceShown == 0) {
        return share(cover.covered, cover.shown);
    }
    const double hidden =
        std::max(share(cover.covered, cover.shown), share(cover.faceCovered, cover.faceShown));
    return std::min(1.0, hidden * kTakenForGone / kRoleMissed);
}

bool isMostly(const Cover& cover) {
    return cover.shown > 0 && shareOf(cover) >= kMostlyHidden;
}

/// Whether what a node adds to a thing's cover, from `without` it to `with` it, takes the thing
/// over a mark: to mostly hidden by the host's measure, or to three quarters covered, the mark
/// itself, from a little over the host's own where a child still saw it.
bool hidesWhatShowed(const Cover& with, const Cover& without) {
    const auto gone = [](const Cover& cover) {
        return cover.shown > 0 && shareOf(cover) >= kTakenForGone;
    };
    return isMostly(with) && (!isMostly(without) || (gone(with) && !gone(without)));
}

}  // namespace

void forgetMeasured() {
    MivoTool::rules().painted.clear();
}

bool measuresSpent() {
    const std::optional<long>& left = MivoTool::rules().measuresLeft;
    return left && *left <= 0;
}

Point stillToFall(const Movable& falling) {
    if (!falling.isFalling() || !falling.getParent()) {
        return {};
    }
    return falling.getParent()->convertToWorldSpace(falling._position) -
           falling.getParent()->convertToWorldSpace(falling.point());
}

Point stillToFall(const Node& node) {
    const auto* falling = node.as<Movable>();
    return falling ? stillToFall(*falling) : Point{};
}

Item* itemHiding(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Item* blocker = nullptr;
    for (const Point aim : kAims) {
        blocker = blockerAt(node, box.origin() + Point{box.width * aim.x, box.height * aim.y});
        if (!blocker) {
            break;
        }
    }
    return blocker;
}

Item* itemCovering(Movable& node) {
    const Cover cover = coverOf(node, {node});
    if (!isMostly(cover) || cover.coverers.empty()) {
        return nullptr;
    }
    // What stands on the node's own floor comes first: the node can come out in front of that.
    return std::ranges::max_element(
               cover.coverers, {},
               [&node](const std::pair<Item*, int>& coverer) {
                   return std::pair(coverer.first->getParent() == node.getParent(), coverer.second);
               })
        ->first;
}

bool isHiddenLanded(Movable& node) {
    return itemHiding(node) || isMostly(coverOf(node, {node}));
}

bool isWorn(const Movable& thing) {
    const auto* wearable = thing.as<Wearable>();
    return wearable && wearable->isWorn();
}

double shareHidden(Movable& node, double enough) {
    const Cover cover = coverOf(node, {.judged = node, .enough = enough});
    const double covered = cover.shown == 0 ? 1 : shareOf(cover);
    return covered < enough && itemHiding(node) ? 1 : covered;
}

namespace {

/// A landing can hide only what lies near it in the drawing order: of a heap of thousands, or a
/// tray of them, the frontmost this many are looked at for what it hides.
constexpr std::size_t kMostBeside = 128;

/// What searches for roles and things ask for.
constexpr std::uint8_t kMovables =
    Item::kindMark(ItemKind::DynamicNode) | Item::kindMark(ItemKind::RoleNode);

/// The box of a role or thing in the world where it will land.
Rect landedBox(const Movable& thing) {
    return moved(thing.getBoundingBoxWorld(), stillToFall(thing));
}

/// The box in the world around all that a role or thing draws: its own and those of what it holds,
/// as a drink on a plate, which may reach far past it.
Rect drawnBox(const Movable& thing) {
    Rect box = thing.getBoundingBoxWorld();
    for (const Movable* held : thing.heldItems()) {
        box = box.united(drawnBox(*held));
    }
    return box;
}

/// How large the part is that two boxes share.
double overlap(const Rect& one, const Rect& other) {
    const double across = std::min(one.right(), other.right()) - std::max(one.x, other.x);
    const double up = std::min(one.top(), other.top()) - std::max(one.y, other.y);
    return std::max(across, 0.0) * std::max(up, 0.0);
}

/// The roles and things, shown, other than the node and what it holds, whose boxes meet `box`
/// where they will land: the children of `floor` and what the items among them hold, back to front
/// as the floor draws them, each after what holds it; found by the search by area, and so nothing
/// elsewhere is read. Of those that one parent holds, no more than `most` of the frontmost. What is
/// worn goes with its wearer.
std::vector<Movable*> lyingBeside(Node& floor, const Node& node, const Rect& box,
                                  std::size_t most = std::numeric_limits<std::size_t>::max()) {
    std::vector<Movable*> beside;
    const auto within = [&](const auto& self, Node& parent) -> void {
        for (Node* child : childrenNear(parent, parent.toWorld(), box, nullptr, most, kMovables)) {
            if (child == &node || !child->isVisible()) {
                continue;
            }
            auto* other = child->as<Movable>();
            if (other && !isWorn(*other) && landedBox(*other).intersects(box)) {
                beside.push_back(other);
            }
            if (child->hasChildren()) {
                self(self, *child);
            }
        }
    };
    within(within, floor);
    return beside;
}

/// The floor beneath a node: its own, or the one on which what holds it stands, as a ball in a
/// hand is beside what stands on the floor with its holder; and what stands there for it. Where
/// the floor goes by where a thing stands, as on the liner, its own may not be the floor there.
std::pair<Node*, Node*> floorBeneath(Node& node) {
    Node* standing = &node;
    while (standing->getParent() &&
           standing->getParent() != &MivoTool::mainLayer().getFloorNode(standing)) {
        standing = standing->getParent();
    }
    if (!standing->getParent()) {
        standing = &node;
    }
    return {standing->getParent(), standing};
}

/// Whether an item holds the role or thing, which then stays where the item set it.
bool isHeld(const Movable& thing, const Node& floor) {
    return thing.getParent() != &floor;
}

/// Whether more than `kHeap` roles and things of the floor, shown, other than the node, lie across
/// the middle of the box, at rest or where they will land.
bool isHeap(Node& floor, const Node& node, const Rect& box) {
    const Point middle = box.center();
    int count = 0;
    const auto across = [&](Node* sibling) {
        const auto* other = sibling->as<Movable>();
        if (other && other != &node && other->isVisible() && landedBox(*other).contains(middle)) {
            ++count;
        }
        return count <= kHeap;
    };
    // What is falling is found where it lands; what lies there is found by the search, and the
    // count stops once it makes a heap.
    std::ranges::for_each(fallingInside(floor), across);
    const auto atRest = [&across](Node* sibling) {
        const auto* other = sibling->as<Movable>();
        return (other && other->isFalling()) || across(sibling);
    };
    return count > kHeap ||
           !floor.visitChildrenTouchableIn(areaIn(floor.toWorld(), {middle.x, middle.y, 0, 0}),
                                           atRest, kMovables);
}

}  // namespace

bool liesInHeap(Movable& node) {
    Node* floor = node.getParent();
    return floor && isHeap(*floor, node, node.getBoundingBoxWorld());
}

void drawInFrontOfThoseAround(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Node& floor = *node.getParent();
    std::optional<double> front;
    const auto meets = [&](const Movable* other) {
        return other && other != &node && other->isVisible() && landedBox(*other).intersects(box);
    };
    // What is falling counts where it lands; of what lies there, the frontmost that meets the box
    // is the first that the search hands, and the search stops there.
    for (Node* falling : fallingInside(floor)) {
        if (const auto* other = falling->as<Movable>(); meets(other)) {
            front = std::max(front.value_or(other->z()), other->z());
        }
    }
    floor.visitChildrenTouchableIn(
        areaIn(floor.toWorld(), box),
        [&](Node* sibling) {
            const auto* other = sibling->as<Movable>();
            if (!meets(other) || other->isFalling()) {
                return true;
            }
            front = std::max(front.value_or(other->z()), other->z());
            return false;
        },
        kMovables);
    if (front && *front >= node.z()) {
        node.z(*front + 1);
        node.updateNodeData();
    }
}

bool hidesAnother(Movable& node) {
    if (liesInHeap(node)) {
        return true;
    }
    Node* floor = floorBeneath(node).first;
    if (!floor) {
        return false;
    }
    const Rect box = drawnBox(node);
    // Only what is drawn before the node can it cover. What its box overlaps the most it is the
    // likeliest to hide, and measured first, it spares measuring the rest. What an item holds in a
    // heap, as the cubes of a tray, stays as it lies, hidden or not.
    std::vector<std::pair<double, Movable*>> beside;
    for (Movable* other : lyingBeside(*floor, node, box, kMostBeside)) {
        if (Node::isDrawnBefore(other, &node) && (!isHeld(*other, *floor) || !liesInHeap(*other))) {
            beside.emplace_back(overlap(box, landedBox(*other)), other);
        }
    }
    std::ranges::stable_sort(beside, std::ranges::greater{}, &std::pair<double, Movable*>::first);
    return std::ranges::any_of(beside, [&node, floor](const std::pair<double, Movable*>& near) {
        Movable* other = near.second;
        // What is not measured may be hidden.
        if (measuresSpent()) {
            return true;
        }
        // What the node covers none of, it cannot hide; and that is the quickest to measure.
        const Cover own = coverOf(*other, {node, false, true});
        if (own.covered == 0) {
            return false;
        }
        const Cover with = coverOf(*other, {node});
        if (!isMostly(with)) {
            return false;
        }
        // What covers it besides may be passing, as a turning ride does; what an item holds is
        // hidden only where it showed, as a closed chest hides what it holds.
        return (!isHeld(*other, *floor) && shareOf(own) >= kClearlyShown) ||
               hidesWhatShowed(with, coverOf(*other, {node, true}));
    });
}

namespace {

/// Whether `node` leaves `other`, which its box meets, mostly covered where it showed without it;
/// or has a part in leaving it so: it covers three quarters of it or more by itself, or a quarter
/// or more of it where it showed before the node and what is still coming down came. Two that land
/// in front of a thing at once each hide a part that the other hides not, and without either it
/// would be covered all the same. What the node covers none of, it cannot hide.
bool leavesCovered(Movable& node, Movable& other, bool held) {
    const Cover own = coverOf(other, {node, false, true});
    if (own.covered == 0) {
        return false;
    }
    const Cover with = coverOf(other, {node});
    // What an item holds is hidden only where it showed, as a closed chest hides what it holds.
    return hidesWhatShowed(with, coverOf(other, {node, true})) ||
           (!held &&
            (isMostly(own) || (shareOf(own) >= kClearlyShown &&
                               hidesWhatShowed(with, coverOf(other, {node, true, false, true})))));
}

}  // namespace

std::vector<Ref<Movable>> hiddenBeside(Movable& node) {
    const auto [floor, standing] = floorBeneath(node);
    if (!floor) {
        return {};
    }
    const Rect box = drawnBox(node);
    std::vector<Ref<Movable>> hidden;
    // Only what is drawn before the node can it cover; the floor's children come back to front.
    for (Movable* other : lyingBeside(*floor, node, box, kMostBeside)) {
        // What is left unmeasured is left as it lies.
        if (measuresSpent()) {
            break;
        }
        if (!Node::isDrawnBefore(other, &node)) {
            if (!isHeld(*other, *floor) && other != standing) {
                break;
            }
            continue;
        }
        // What the finger cannot take now, such as a role that the place walks, is left as it is.
        // What lies in a heap stays as it lies, and so is not measured.
        if (!other->isFalling() && !other->isDragged() && !other->_ignoreTouch &&
            !liesInHeap(*other) && leavesCovered(node, *other, isHeld(*other, *floor))) {
            hidden.emplace_back(other);
        }
    }
    return hidden;
}

std::optional<double> shiftIntoView(Movable& node) {
    // A ride that holds the view still, as the liner's observation deck does up in the sky, gives
    // it back later.
    if (!MivoTool::hasWorld() || !node.isInside(MivoTool::rootNode()) ||
        MivoTool::rootNode().isHeldStill()) {
        return {};
    }
    const Rect box = node.getBoundingBoxWorld();
    long looks = 0;
    const std::vector<Point> painted = paintedPoints(node, box, {}, looks);
    const std::vector<Rect> views = viewsOf(box);
    if (painted.empty() || countShown(bestView(views, painted, box), painted) >=
                               (1 - kMostlyHidden) * static_cast<double>(painted.size())) {
        return {};
    }
    std::optional<double> least;
    for (const Rect& view : views) {
        const double shift = box.x < view.x               ? view.x - box.x
                             : box.right() > view.right() ? view.right() - box.right()
                                                          : 0;
        if (!least || std::abs(shift) < std::abs(*least)) {
            least = shift;
        }
    }
    return least && *least != 0 ? least : std::nullopt;
}

Item* itemHidingLanded(Movable& node) {
    Item* blocker = itemHiding(node);
    return blocker ? blocker : itemCovering(node);
}

void drawInFrontIfHidden(Movable& node, Item* (*hiding)(Movable&)) {
    for (int layer = 0; layer < kMostLayers; ++layer) {
        Node* sibling = hiding(node);
        while (sibling && sibling->getParent() != node.getParent()) {
            sibling = sibling->getParent();
        }
        if (!sibling) {
            return;
        }
        node.z(sibling->z() + 1);
        node.updateNodeData();
    }
}

}  // namespace daytrip
