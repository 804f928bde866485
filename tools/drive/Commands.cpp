/*
 * Reads one line of text as a command for the driver and answers with a value. runCommand takes
 * the first word, finds its function in a table and hands it the driver and the rest of the line
 * as Arguments, which each function reads from left to right. Bad input is reported by throwing,
 * and runCommand turns what is thrown into an answer, so the functions return only results.
 */
#include "drive/Commands.h"

#include <boost/core/demangle.hpp>
#include <charconv>
#include <map>
#include <sstream>

#include "drive/Driver.h"
#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "host/Kit.h"
#include "host/bridge/Bridge.h"
#include "host/bridge/ErrorHandler.h"
#include "host/store/Store.h"

namespace daytrip {
namespace {

// Also keeps the cast to int in finger defined, since 1e9 is below the largest 32-bit int,
// 2147483647.
constexpr double kLargestNumber = 1e9;

/// What follows a command's name.
class Arguments {
public:
    Arguments(Driver& driver, const std::string& line) : _driver(driver), _stream(line) {}

    // Skips blanks before it looks, so spaces at the end of a line do not count as an argument.
    bool more() { return !(_stream >> std::ws).eof(); }

    std::string word() {
        std::string word;
        if (!(_stream >> word)) {
            throw Error("an argument is missing");
        }
        return word;
    }

    // Takes the remainder with its inner spaces, so a path may hold some: "my shot.png  " gives
    // "my shot.png". The cut at the end also drops the carriage return of a line that ends in CR
    // LF.
    std::string rest() {
        if (!more()) {
            throw Error("an argument is missing");
        }
        std::string rest;
        std::getline(_stream, rest);
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

    double number() {
        const std::string text = word();
        double value = 0;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used up, so "12px" is refused. The comparison is negated because
        // from_chars accepts "nan", which fails every comparison and would slip past a plain test
        // for too large.
        if (failure != std::errc() || end != text.data() + text.size() ||
            !(std::abs(value) <= kLargestNumber)) {
            throw Error(text + " is not a number");
        }
        return value;
    }

    double seconds() {
        const double value = number();
        if (value < 0) {
            throw Error("time cannot run backwards");
        }
        return value;
    }

    // Braces fix the order of evaluation from left to right, so x is read before y.
    Point point() { return {number(), number()}; }
    // Finger 0 is meant when none is given.
    int finger() { return more() ? static_cast<int>(number()) : 0; }

    /// Whether the one optional word follows.
    bool option(std::string_view name) {
        // For the name "draw", nothing more gives false, "draw" gives true and any other word
        // throws.
        const bool given = more();
        if (given && word() != name) {
            throw Error(fmt::format("only \"{}\" may follow", name));
        }
        return given;
    }

    // Finds only nodes of the running scene, by a search through all of them. Ids are compared as
    // doubles, so 3.5 matches none instead of being cut to 3.
    Node& node() {
        const double id = number();
        for (Node* node : _driver.nodes()) {
            if (static_cast<double>(node->id()) == id) {
                return *node;
            }
        }
        throw Error(fmt::format("there is no node {}", id));
    }

private:
    Driver& _driver;
    std::istringstream _stream;
};

// Prefers the type from the item's own data. A plain node or sprite has no type worth telling, and
// any other class gives its name without namespaces: a::B becomes B.
std::string typeOf(Node& node) {
    if (const auto* item = node.as<Item>(); item && !item->_myInfo->node.empty()) {
        return item->_myInfo->node;
    }
    if (typeid(node) == typeid(Node) || typeid(node) == typeid(Sprite)) {
        return {};
    }
    const std::string name = boost::core::demangle(typeid(node).name());
    return name.substr(name.rfind(':') + 1);
}

// Gives one node as a flat entry. The tree is told by the parent ids, not by nesting, and x and y
// are the node's own position while the box is in world coordinates.
Value describe(Node& node) {
    const auto* item = node.as<Item>();
    const auto* sprite = node.as<Sprite>();
    const auto* particles = node.as<Particles>();
    const Rect box = node.getBoundingBoxWorld();
    Value entry{
        {"id", node.id()},
        {"parent", node.as<Scene>() ? Value() : Value(node.getParent()->id())},
        {"type", typeOf(node)},
        {"kind", !item               ? ""
                 : item->isRole()    ? "role"
                 : item->isDynamic() ? "dynamic"
                                     : "static"},
        {"category", item ? item->_categoryName : ""},
        {"image", sprite ? sprite->imagePath() : ""},
        {"particle", particles ? particles->effectName() : ""},
        {"x", node.px()},
        {"y", node.py()},
        {"z", node.z()},
        {"scaleX", node.scaleX()},
        {"scaleY", node.scaleY()},
        {"rotation", node.rotate()},
        {"opacity", node.opacity()},
        {"color", Value::List{node.color().r, node.color().g, node.color().b}},
        {"visible", node.isVisible()},
        {"box", Value::List{box.x, box.y, box.width, box.height}},
    };
    // Only items carry parameters, so the key is absent for other nodes.
    if (item) {
        entry.set("params", item->_myInfo->params.table());
    }
    return entry;
}

Value tree(Driver& driver, Arguments&) {
    Value::List nodes;
    for (Node* node : driver.nodes()) {
        nodes.push_back(describe(*node));
    }
    // The root is null while no world is open.
    return {{"root", MivoTool::hasWorld() ? Value(MivoTool::rootNode().id()) : Value()},
            {"nodes", std::move(nodes)}};
}

Value sounds(Driver& driver, Arguments&) {
    // Reading the effects also empties the driver's list, so each is told once, while the playing
    // sounds are only looked at.
    const std::vector<int> played = driver.played();
    Value::List playing;
    for (const Audio::Playing& sound : driver.host().audio().playing()) {
        playing.push_back({{"file", sound.file}, {"volume", sound.volume}});
    }
    return {{"played", Value::List(played.begin(), played.end())}, {"playing", playing}};
}

// Reads the counters of the host and the driver without running a step. The draw figures come from
// the driver's renderer, and are a default Stats until something has been drawn.
Value stats(Driver& driver, Arguments&) {
    Host& host = driver.host();
    const Scene* scene = D::getRunningScene();
    const std::set<std::string>& missing = host.files().missing();
    return {
        {"scene", scene ? scene->name : ""},
        {"frame", host.stage().frame()},
        {"errors", host.errorHandler().count()},
        {"missing", Value::List(missing.begin(), missing.end())},
        {"nodes", driver.nodes().size()},
        {"actions", host.stage().scheduler().actionCount()},
        {"saves", host.store().transactions()},
        {"advert", host.bridge().advert()},
        {"drawCalls", driver.drawStats().drawCalls},
        {"screensFilled", driver.drawStats().screensFilled},
    };
}

Value enter(Driver& driver, Arguments& in) {
    const std::string place = in.word();
    // Whatever follows the place is parsed as one value; with nothing there, the parameters come
    // from an empty one.
    driver.enter(place, SceneParams::from(in.more() ? Value::parse(in.rest()) : Value()));
    return {};
}

Value wait(Driver& driver, Arguments& in) {
    // Read into a local first, because the order in which a call's arguments are evaluated is not
    // fixed and "draw" comes after the number. The other commands do the same.
    const double seconds = in.seconds();
    driver.wait(seconds, in.option("draw"));
    return {};
}

// The driver's method is a template argument, so each instance is a plain function that fits the
// table.
template <void (Driver::*event)(Point, int)>
Value touch(Driver& driver, Arguments& in) {
    const Point point = in.point();
    (driver.*event)(point, in.finger());
    return {};
}

// Turns a point of a node into a world point, which the touch commands can then use.
Value point(Driver&, Arguments& in) {
    const Node& node = in.node();
    const Point world = node.convertToWorldSpace(in.point());
    return {{"x", world.x}, {"y", world.y}};
}

Value tap(Driver& driver, Arguments& in) {
    Node& node = in.node();
    // Without a point the driver looks for a spot that a finger can reach; a given one is in the
    // node's coordinates.
    driver.tap(node, in.more() ? std::optional(in.point()) : std::nullopt);
    return {};
}

Value drop(Driver& driver, Arguments& in) {
    Node& node = in.node();
    Node& target = in.node();
    driver.drop(node, target, in.point());
    return {};
}

// Looks in the packs' area unless the word "common" follows the key.
Value store(Driver& driver, Arguments& in) {
    const std::string key = in.word();
    const Store::Area area = in.option("common") ? Store::Area::Common : Store::Area::Packs;
    return {{"value", driver.host().store().value(area, key)}};
}

Value leave(Driver& driver, Arguments&) {
    driver.leave();
    return {};
}

Value look(Driver& driver, Arguments& in) {
    driver.look(in.node());
    return {};
}

Value add(Driver& driver, Arguments& in) {
    return {{"id", driver.add(Value::parse(in.rest())).id()}};
}

Value role(Driver& driver, Arguments& in) {
    return {{"id", driver.role(in.word()).id()}};
}

Value monkey(Driver& driver, Arguments& in) {
    driver.monkey(in.seconds());
    return {};
}

Value shot(Driver& driver, Arguments& in) {
    driver.shot(in.rest());
    return {};
}

// Searched from the top, so names must differ. "cancel" and "up" share one handler, and thus both
// lift the finger.
constexpr std::pair<std::string_view, Value (*)(Driver&, Arguments&)> kCommands[] = {
    {"enter", enter},
    {"leave", leave},
    {"wait", wait},
    {"down", touch<&Driver::down>},
    {"move", touch<&Driver::move>},
    {"up", touch<&Driver::up>},
    {"cancel", touch<&Driver::up>},
    {"look", look},
    {"point", point},
    {"tap", tap},
    {"drop", drop},
    {"add", add},
    {"role", role},
    {"monkey", monkey},
    {"tree", tree},
    {"sounds", sounds},
    {"store", store},
    {"shot", shot},
    {"stats", stats},
};

}  // namespace

// Gives an answer for a bad line too: an empty one reports a missing argument. What a command did
// before it failed is not undone.
Value runCommand(Driver& driver, const std::string& line) {
    try {
        Arguments arguments(driver, line);
        const std::string name = arguments.word();
        for (const auto& [known, run] : kCommands) {
            if (known == name) {
                Value answer = run(driver, arguments);
                // Added here for all commands, so one with no results of its own still answers
                // with "ok".
                answer.set("ok", true);
                return answer;
            }
        }
        throw Error("unknown command " + name);
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace daytrip
