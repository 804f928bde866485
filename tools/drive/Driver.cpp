/*
 * Runs the game for tools and plays it through touches. A Driver owns one Host, which restart
 * replaces, and time passes only when a method steps it. Taps and drops are built from down, move
 * and up: they bring the node into view, find a point where it is in front, and send the events to
 * the touch router. Drawing is separate, and opens a hidden window the first time it is asked for.
 */
#include "drive/Driver.h"

#include <charconv>

#include "drive/Monkey.h"
#include "engine/files/Files.h"
#include "engine/platform/Window.h"
#include "engine/scene/Stage.h"
#include "host/Kit.h"
#include "host/item/Catalogue.h"
#include "host/role/Cast.h"
#include "host/shell/Director.h"
#include "host/shell/PackLoader.h"
#include "host/shell/StartUp.h"
#include "host/world/FreeFloor.h"
#include "host/world/Scroller.h"
#include "host/world/TouchRouter.h"
#include "packs/AllPacks.h"

namespace daytrip {
namespace {

/// A node's box is searched for a place to touch it on a grid of this many points a side.
constexpr int kGrabGrid = 25;
/// Keeps the monkey's choices apart from the game's own.
constexpr std::uint64_t kMonkeySeedFactor = 7919;

// Reads the first run of digits in the path: "a/12_b3" gives 12, and a path without digits gives
// 0.
int effectId(std::string_view path) {
    path.remove_prefix(std::min(path.size(), path.find_first_of("0123456789")));
    int id = 0;
    std::from_chars(path.data(), path.data() + path.size(), id);
    return id;
}

/// Before anything is built, so that a row that is refused leaves nothing behind.
void checkTypes(const Value& row) {
    const std::string type = row["node"].text();
    if (type != Role::TAG && !Host::current().catalogue().has(type)) {
        throw Error(fmt::format("\"{}\" is not a type of loose item", type));
    }
    for (const Value& child : row["child"].list()) {
        checkTypes(child);
    }
}

}  // namespace

Driver::Driver(Options options) {
    restart(std::move(options));
}

Driver::~Driver() {
    // The host's effect callback writes to _played, so the host goes while the other members still
    // exist.
    _host.reset();
}

void Driver::start() {
    _host = std::make_unique<Host>(Host::Options{.store = _options.store,
                                                 .root = Files::executableFolder(),
                                                 .packs = _options.packs,
                                                 .seed = _options.seed,
                                                 .window = _options.screen,
                                                 .lowDevice = _options.lowDevice});
    // Set before the start, so that effects played during it are recorded too.
    _host->globals().onEffect = [this](std::string_view path) {
        _played.push_back(effectId(path));
    };
    if (!startUp(*_host)) {
        throw Error("the game did not start");
    }
}

void Driver::restart() {
    // The old host must go first: the assignment in start would build the new one while the old
    // still had the same store.
    _host.reset();
    start();
}

void Driver::restart(Options options) {
    // The window is kept over a restart unless its size changes. The renderer was built on the
    // window, so it goes first.
    if (options.screen != _options.screen) {
        _renderer.reset();
        _window.reset();
    }
    _options = std::move(options);
    if (_options.packs.empty()) {
        _options.packs = allPacks();
    }
    // Seeded anew, so a restart with the same seed gives the monkey the same choices.
    _monkeyRandom = Random(_options.seed * kMonkeySeedFactor);
    restart();
}

void Driver::enter(std::string_view place, const SceneParams& params) {
    const Pack& pack = _host->packs().find(place);
    // Floors count from 1: with two floors, 1 and 2 pass while 0 and 3 throw before the current
    // scene is left.
    if (params.nowIndex < 1 || params.nowIndex > pack.floors) {
        throw Error(fmt::format("{} has no floor {}", place, params.nowIndex));
    }
    if (!_host->director().enterNow(pack.place, params)) {
        throw Error(fmt::format("{} could not be entered", place));
    }
}

void Driver::leave() {
    _host->director().enterNow({}, {});
}

void Driver::wait(double seconds, bool draw) {
    // Rounds to whole steps: time worth 2.4 steps runs 2, and less than half a step runs none.
    // Each round steps, then calls the hook, then draws, so the hook sees the state that is drawn.
    for (long steps = std::lround(seconds / kStepSeconds); steps > 0; --steps) {
        _host->step();
        if (_afterEachStep) {
            _afterEachStep();
        }
        if (draw) {
            this->draw();
            _renderer->finish();
        }
    }
}

void Driver::down(Point point, int finger) {
    _host->touches().down(finger, point);
}

void Driver::move(Point point, int finger) {
    _host->touches().move(finger, point);
}

void Driver::up(Point point, int finger) {
    _host->touches().up(finger, point);
}

void Driver::centre(Point world) {
    // Stops any scrolling still under way, which would carry the view off again in the step below.
    if (MivoTool::hasWorld()) {
        MivoTool::mainLayer().scroller().stop();
    }
    centreView(world);
    _host->step();
}

void Driver::look(Node& node) {
    // A node outside the world root does not move when the world scrolls, so its own position says
    // nothing about where to scroll.
    const bool scrolls = MivoTool::hasWorld() && node.isInside(MivoTool::rootNode());
    centre(scrolls ? node.getBoundingBoxWorld().center() : Point{V::w_2(), V::h_2()});
}

// Finds where a finger would get this very node. It tries the centres of 25 by 25 cells of the
// box; in a box 100 wide they lie at 2, 6, 10 and so on. The answer is empty when the node is off
// screen or covered at all of them.
std::optional<Point> Driver::grabPoint(Node& node) const {
    const Rect box = node.getBoundingBoxWorld();
    const Rect screen{0, 0, V::w(), V::h()};
    std::vector<Point> points;
    for (int i = 0; i < kGrabGrid * kGrabGrid; ++i) {
        const int column = i % kGrabGrid;
        const int row = i / kGrabGrid;
        points.push_back(box.origin() +
                         Point{box.width * (column + 0.5), box.height * (row + 0.5)} / kGrabGrid);
    }
    // Points nearest to the middle come first, and the stable sort keeps equally near ones in grid
    // order, so the choice is the same each time.
    std::ranges::stable_sort(points, {},
                             [&box](Point point) { return PT::distance(point, box.center()); });
    for (const Point point : points) {
        if (!screen.contains(point) || !node.hitTest(point)) {
            continue;
        }
        const std::vector<Node*> candidates = _host->touches().candidatesAt(point);
        // The node must be the router's first candidate, or the touch would go to something else.
        if (!candidates.empty() && candidates.front() == &node) {
            return point;
        }
    }
    return {};
}

Point Driver::press(Node& node, int finger) {
    const Ref<Node> kept = node;
    look(node);
    // Sought only after look, which moves the view and runs a step that may change the node.
    // Nothing is pressed when it throws.
    const std::optional<Point> point = grabPoint(*kept);
    if (!point) {
        throw Error("no finger can reach that node");
    }
    down(*point, finger);
    return *point;
}

void Driver::tap(Node& node, std::optional<Point> local) {
    if (!local) {
        up(press(node));
        return;
    }
    const Ref<Node> kept = node;
    look(node);
    // The given point is used as it is, without asking whether something else lies in front of it
    // there.
    const Point point = kept->convertToWorldSpace(*local);
    down(point);
    up(point);
}

void Driver::drop(Node& node, Node& target, Point local) {
    if (target.isInside(node)) {
        throw Error("a node cannot be dropped on itself or on what it carries");
    }
    const Ref<Node> carried = node;
    const Ref<Node> goal = target;
    const Point grip = press(node);
    // The press may have changed or removed the node, so it is asked for again through the Ref.
    // The finger is lifted before the throw, or it would stay down for later calls.
    if (const auto* movable = carried ? carried->as<Movable>() : nullptr;
        !movable || !movable->isDragged()) {
        up(grip);
        throw Error("that node cannot be lifted");
    }
    // By way of the middle of the screen, where the edges do not scroll and it counts as no tap.
    move({V::w_2() + 20, V::h_2()});
    const Point middle{V::w_2(), V::h_2()};
    move(middle);
    // Brings the goal into view while the finger holds still in the middle of the screen. It moves
    // the world, which is why the goal's point is worked out again below.
    centre(goal->convertToWorldSpace(local));
    // Puts the bottom centre of the carried box on the goal. With the finger at (640, 360), the
    // box's bottom centre at (640, 320) and the goal at (700, 400), the finger ends at (700, 440).
    const Point end =
        middle + goal->convertToWorldSpace(local) - carried->getBoundingBoxWorld().bottomCenter();
    move(end);
    up(end);
}

void Driver::monkey(double seconds) {
    Monkey(*this, _monkeyRandom).play(seconds);
}

Movable& Driver::add(const Value& row) {
    checkTypes(row);
    // The cast to a reference throws if the row gives something that cannot be moved.
    auto& node = dynamic_cast<Movable&>(MivoTool::loadUI(row, MivoTool::rootNode()));
    putOnFreeFloor(node);
    return node;
}

Movable& Driver::add(std::string_view type, const Params& params) {
    return add({{"node", type}, {"params", params}});
}

Role& Driver::role(std::string_view category) {
    return *add(_host->cast().roleRow(category)).asRole();
}

std::vector<Node*> Driver::nodes() const {
    Scene* scene = _host->director().runningScene();
    return scene ? scene->subtree() : std::vector<Node*>();
}

std::vector<Item*> Driver::items(std::string_view type) const {
    std::vector<Item*> found;
    for (Node* node : nodes()) {
        if (auto* item = node->as<Item>(); item && item->_myInfo->node == type) {
            found.push_back(item);
        }
    }
    // Sorted by id, so that at(0) does not depend on the order of the tree.
    std::ranges::sort(found, {}, &Node::id);
    return found;
}

std::vector<int> Driver::played() {
    // Hands the list over and leaves an empty one, so the next call tells only newer effects.
    return std::exchange(_played, {});
}

std::optional<double> Driver::volumeOf(std::string_view pathPart) const {
    // The first match decides; no value means that no such sound is playing, unlike a volume of 0.
    for (const Audio::Playing& sound : _host->audio().playing()) {
        if (sound.file.find(pathPart) != std::string::npos) {
            return sound.volume;
        }
    }
    return {};
}

void Driver::draw() {
    // Made on first use, so a driver that never draws opens no window.
    if (!_renderer) {
        _window =
            std::make_unique<Window>(Window::Options{.size = _options.screen, .hidden = true});
        _renderer = std::make_unique<Renderer>(*_window);
    }
    _renderer->draw(_host->stage().root(), V::fullSize());
}

Bitmap Driver::frame() {
    draw();
    return _renderer->screenshot();
}

void Driver::shot(const std::string& path) {
    draw();
    if (!_renderer->saveScreenshot(path)) {
        throw Error("cannot write " + path);
    }
}

Renderer::Stats Driver::drawStats() const {
    return _renderer ? _renderer->stats() : Renderer::Stats();
}

// Scrolls so that a world point lies at the given share of the screen's width, 0.5 being the
// middle. Without a world it does nothing.
void centreView(Point world, double share) {
    if (!MivoTool::hasWorld()) {
        return;
    }
    WorldRoot& root = MivoTool::rootNode();
    BaseMainLayer& layer = MivoTool::mainLayer();
    // With the root at -500, a width of 1280, a share of 0.5 and the point at 900, it asks for
    // -500 + 640 - 900 = -760, which moves the point by -260 to 640.
    root.scrollTo(root.px() + share * V::w() - world.x);
    // The place itself lifts the world for the new view only at its next step.
    const double lifted = layer.liftAt(root.px()) - layer.lift();
    if (layer._emptyNode) {
        layer._emptyNode->py(layer.liftAt(root.px()));
    }
    // Moves up or down only where the place has room and allows it, and stays within the limits.
    // From 0, with half a height of 360, a point at 500 and 20 of lift to come, it asks for -160.
    if (root.minY < root.maxY && !layer.isForbidMoveY()) {
        root.py(Tool::limit(root.py() + V::h_2() - (world.y + lifted), root.minY, root.maxY));
    }
}

}  // namespace daytrip
