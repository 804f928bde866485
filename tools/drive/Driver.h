#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "host/shell/Host.h"
#include "host/shell/Scene.h"
#include "host/world/Movable.h"

namespace daytrip {

class Window;

/// Runs the real game, from the real start-up, without a window or a sound device, and plays it
/// by touches. Time passes only in `wait`, and by the single steps that `look` and `drop` need.
/// What cannot be done throws an Error.
class Driver {
public:
    struct Options {
        std::string store;
        std::uint64_t seed = 1;
        Size screen{1280, 720};
        bool lowDevice = false;
        std::vector<const Pack*> packs;  ///< Those of the build, unless given.
    };

    explicit Driver(Options options);
    ~Driver();

    Host& host() const { return *_host; }
    /// Quits as closing the window does and starts again, at the picker.
    void restart();
    /// The same with other options, and the same window unless it is to be of another size.
    void restart(Options options);
    /// Returns right after `onEnterTransitionFinish`.
    void enter(std::string_view place, const SceneParams& params = {});
    void leave();
    void wait(double seconds, bool draw = false);
    /// Runs `check` after every step of `wait` from now on; an empty one stops that.
    void afterEachStep(std::function<void()> check) { _afterEachStep = std::move(check); }

    // Single touch events, at screen points

    void down(Point point, int finger = 0);
    void move(Point point, int finger = 0);
    void up(Point point, int finger = 0);

    // Gestures, at points of a node's own space

    /// Scrolls, within the world's limits, to centre the node, and runs one step.
    void look(Node& node);
    /// A screen point where this node really gets the touch, if there is one in view.
    std::optional<Point> grabPoint(Node& node) const;
    /// Looks at the node and taps it; without a point, where it really gets the touch.
    void tap(Node& node, std::optional<Point> local = {});
    /// Looks at the node and puts a finger down on it; answers where.
    Point press(Node& node, int finger = 0);
    /// Lifts the node and releases it with its bottom centre on that point of the target.
    void drop(Node& node, Node& target, Point local);
    /// Random play by up to three fingers; ends with all of them up.
    void monkey(double seconds);

    /// A loose item, at rest on free floor in view.
    Movable& add(const Value& row);
    Movable& add(std::string_view type, const Params& params);
    /// Likewise a new role, standing and empty-handed.
    Role& role(std::string_view category);

    // Looking and listening

    /// Every node of the scene, parents first.
    std::vector<Node*> nodes() const;
    /// The items of a row type ("S_box", "D_cup", "RoleNode"), in the order they were built.
    std::vector<Item*> items(std::string_view type) const;
    /// The ids of the effects started since the last call, in order.
    std::vector<int> played();
    /// The volume of a running sound, by a part of its path; nothing when it does not run.
    std::optional<double> volumeOf(std::string_view pathPart) const;
    void draw();
    /// Draws the frame and answers its pixels, row by row from the top.
    Bitmap frame();
    void shot(const std::string& path);
    /// Of the last frame drawn.
    Renderer::Stats drawStats() const;

private:
    void start();
    void centre(Point world);

    Options _options;
    Random _monkeyRandom;
    std::unique_ptr<Host> _host;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::vector<int> _played;
    std::function<void()> _afterEachStep;
};

/// Scrolls the world, within its limits, to bring this point of the screen to its middle, or to
/// this share of the screen's width, and lifts it as the place lifts it for that view. It does
/// nothing outside a place.
void centreView(Point world, double share = 0.5);

}  // namespace daytrip
