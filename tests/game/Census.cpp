#include "game/Census.h"

#include <cstdlib>
#include <map>

#include "host/Kit.h"
#include "host/store/Store.h"
#include "host/world/Hiding.h"
#include "host/world/TouchRouter.h"
#include "packs/AllPacks.h"

namespace daytrip {
namespace {

/// How far above and below the world's base line some view or other reaches.
constexpr double kHighest = 1500;
constexpr double kLowest = -120;
/// Long enough for a view that follows a slope.
constexpr double kViewSeconds = 0.5;

int fromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::max(1, std::atoi(text)) : 1;
}

/// The node's own pictures: itself and those of its parts that are no items of their own.
std::vector<Node*> picturesOf(Node& node) {
    std::vector<Node*> pictures{&node};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (Node* child : pictures[i]->children()) {
            if (!child->as<Item>()) {
                pictures.push_back(child);
            }
        }
    }
    return pictures;
}

/// The node's own box; for a part that has no picture of its own, as a role's head, the box of
/// the pictures it is made of.
Rect measuredBox(Node& node) {
    Rect box = node.getBoundingBoxWorld();
    if (!box.empty()) {
        return box;
    }
    for (const Node* picture : picturesOf(node)) {
        if (const Rect own = picture->getBoundingBoxWorld(); !own.empty()) {
            box = box.empty() ? own : box.united(own);
        }
    }
    return box;
}

bool isWhollyOnTheScreen(const Rect& box) {
    return !box.empty() && box.x >= 0 && box.y >= 0 && box.right() <= V::w() && box.top() <= V::h();
}

/// How much of the box lies on the screen.
double areaOnTheScreen(const Rect& box) {
    const double width = std::min(box.right(), V::w()) - std::max(box.x, 0.0);
    const double height = std::min(box.top(), V::h()) - std::max(box.y, 0.0);
    return std::max(width, 0.0) * std::max(height, 0.0);
}

/// Scrolls to the view that a child would look in for the node: the view as it is, or with the
/// node in the middle of the screen or nearer either edge, whichever shows most of it; where the
/// ground climbs or sinks as the view scrolls, as up the ski resort's slope, one may show what
/// another leaves below the screen's foot.
void bringIntoView(Node& node) {
    const Point middle = measuredBox(node).center();
    const WorldRoot& root = MivoTool::rootNode();
    const Node* lifted = MivoTool::mainLayer()._emptyNode.get();
    const Point view = root.point();
    const double lift = lifted ? lifted->py() : 0;
    double best = areaOnTheScreen(measuredBox(node));
    std::optional<double> bestShare;
    for (const double share : kLookingAt) {
        centreView(middle, share);
        const double shown = areaOnTheScreen(measuredBox(node));
        if (shown > best) {
            best = shown;
            bestShare = share;
        }
        MivoTool::rootNode().p(view);
        if (lifted) {
            MivoTool::mainLayer()._emptyNode->py(lift);
        }
    }
    if (bestShare) {
        centreView(middle, *bestShare);
    }
}

/// While it lasts, the node is on the screen, if it can be brought there, and only the world is
/// drawn: what lies over it, such as a cover, the buttons, a game that covers the world or what a
/// finger carries, is left out.
class Measuring {
public:
    explicit Measuring(Node& node)
        : _root(MivoTool::rootNode()),
          _view(_root.point()),
          _lifted(MivoTool::mainLayer()._emptyNode),
          _lift(_lifted ? _lifted->py() : 0) {
        if (!isWhollyOnTheScreen(measuredBox(node))) {
            bringIntoView(node);
        }
        for (Node* branch = &_root; branch->getParent(); branch = branch->getParent()) {
            const std::vector<Node*>& siblings = branch->getParent()->children();
            for (auto over = ++std::ranges::find(siblings, branch); over != siblings.end();
                 ++over) {
                if ((*over)->isVisible()) {
                    _over.emplace_back(*over);
                    (*over)->hide();
                }
            }
        }
    }
    ~Measuring() {
        _root.p(_view);
        if (_lifted) {
            _lifted->py(_lift);
        }
        _root.holdFixedNode();
        for (const Ref<Node>& over : _over) {
            if (over) {
                over->show();
            }
        }
    }
    Measuring(const Measuring&) = delete;
    Measuring& operator=(const Measuring&) = delete;

private:
    WorldRoot& _root;
    Point _view;
    Ref<Node> _lifted;
    double _lift;
    std::vector<Ref<Node>> _over;
};

/// Whether the node lies beyond where some view or other reaches.
bool liesBeyondTheWorld(Movable& node) {
    const WorldRoot& root = MivoTool::rootNode();
    const Rect box = root.toWorld().inverse().bounds(node.getCascadeBoundingBox());
    return !box.intersects({0, kLowest, root.myWidth, kHighest - kLowest});
}

bool isBeyondTheWorld(Movable& node) {
    // What an item holds is that item's to bring back: a ride, or a quay that has slid away.
    return !node.owner() && liesBeyondTheWorld(node);
}

/// What is in the finger's way; nothing when the node can be had.
std::optional<std::string> obstacleTo(Movable& node, const TouchRouter& touches) {
    constexpr int kGrid = 12;
    const Rect box = node.getBoundingBoxWorld();
    std::string obstacle = "the screen's edge";
    for (int column = 0; column < kGrid; ++column) {
        for (int row = 0; row < kGrid; ++row) {
            const Point point =
                box.origin() + Point{box.width * (column + 0.5), box.height * (row + 0.5)} / kGrid;
            if (!Rect(0, 0, V::w(), V::h()).contains(point)) {
                continue;
            }
            for (Node* candidate : touches.candidatesAt(point)) {
                if (candidate == &node) {
                    return {};
                }
                if (!candidate->as<Movable>()) {
                    obstacle = candidate->as<Item>() ? candidate->as<Item>()->_myInfo->node
                                                     : "a plain node";
                    break;
                }
            }
        }
    }
    return obstacle;
}

}  // namespace

bool isCarriedAway(Movable& node) {
    return node.owner() && liesBeyondTheWorld(node);
}

bool liesOnTheFloor(Movable& node) {
    return node.getParent() == &MivoTool::mainLayer().getFloorNode(&node) &&
           (!node.owner() || node.owner() == node.getParent()) && node.isShown();
}

std::string nameOf(const Record& record) {
    return fmt::format("{} {} in \"{}\" {}", record.node, record.id, record.holder,
                       record.params.dump());
}

std::vector<std::string> unsavedRecords(const std::vector<SharedRecord>& kept, const Store& saved) {
    std::map<std::int64_t, SharedRecord> left;
    for (const SharedRecord& record : saved.records()) {
        left[record->id] = record;
    }
    const auto named = [](const Record& record) {
        return fmt::format("{} at {}-{}, sequence {}", nameOf(record), record.location.sceneId,
                           record.location.nowIndex, record.order);
    };
    std::vector<std::string> faults;
    for (const SharedRecord& record : kept) {
        const bool fixed = record->node.starts_with("S_");
        const auto found = left.find(record->id);
        if (found == left.end()) {
            // A fixed item that is as its row has nothing to save.
            if (!fixed) {
                faults.push_back("not saved: " + named(*record));
            }
            continue;
        }
        const Record& there = *found->second;
        Record compared = *record;
        if (fixed) {
            compared.params = there.params;
            for (const auto& [key, value] : there.params.table()) {
                compared.params.set(key, record->params[key]);
            }
        }
        if (!(compared == there)) {
            faults.push_back("kept as " + named(*record) + " but saved as " + named(there));
        }
        left.erase(found);
    }
    for (const auto& [id, record] : left) {
        faults.push_back("saved though let go: " + named(*record));
    }
    return faults;
}

std::vector<Stop> allStops() {
    std::vector<Stop> stops;
    for (const Pack* pack : allPacks()) {
        for (int floor = 1; floor <= pack->floors; ++floor) {
            stops.push_back({std::string(pack->place), floor});
        }
    }
    return stops;
}

int soakFactor() {
    return fromEnvironment("DAYTRIP_SOAK");
}

int soakSeed() {
    return fromEnvironment("DAYTRIP_SEED");
}

std::set<std::int64_t> savedRoles(const Store& store) {
    std::set<std::int64_t> ids;
    for (const auto& record : store.records()) {
        if (record->node == Role::TAG) {
            ids.insert(record->id);
        }
    }
    return ids;
}

std::vector<std::string> faultsOfPlace(Driver& game) {
    std::vector<std::string> faults;
    const Store& store = game.host().store();
    std::map<std::int64_t, int> nodesById;
    for (Node* node : game.nodes()) {
        auto* movable = node->as<Movable>();
        if (!movable) {
            continue;
        }
        const Record& record = *movable->_myInfo;
        ++nodesById[record.id];
        if (movable->isRole() && !store.has(record)) {
            faults.push_back("no record: " + nameOf(record));
        }
        if (store.has(record) && isBeyondTheWorld(*movable)) {
            faults.push_back("out of reach: " + nameOf(record));
        }
    }
    std::set<std::string> origins;
    for (const auto& record : store.records()) {
        if (!record->origin.empty() && !origins.insert(record->origin).second) {
            faults.push_back("doubled: " + nameOf(*record));
        }
        const bool here = record->location == MivoTool::mainLayer().location();
        if (here && !record->node.starts_with("S_") && nodesById[record->id] != 1) {
            faults.push_back(fmt::format("{} nodes: {}", nodesById[record->id], nameOf(*record)));
        }
    }
    return faults;
}

std::vector<std::string> beyondTheFinger(Driver& game) {
    std::vector<Ref<Movable>> loose;
    for (Node* node : game.nodes()) {
        if (auto* movable = node->as<Movable>(); movable && liesOnTheFloor(*movable)) {
            loose.emplace_back(movable);
        }
    }
    std::vector<std::string> faults;
    for (const Ref<Movable>& node : loose) {
        std::optional<std::string> obstacle;
        // A view that follows a slope shows a thing only from one side, and a ride may have to
        // pass.
        for (const double share : kLookingAt) {
            if (!node || node->_ignoreTouch ||
                !(obstacle = obstacleTo(*node, game.host().touches()))) {
                obstacle.reset();
                break;
            }
            WorldRoot& root = MivoTool::rootNode();
            root.scrollTo(root.px() + share * V::w() - node->worldx());
            game.wait(kViewSeconds);
        }
        if (obstacle && node) {
            faults.push_back(fmt::format("behind {}: {}", *obstacle, nameOf(*node->_myInfo)));
        }
    }
    return faults;
}

std::optional<double> shareCovered(Driver& game, Node& node) {
    return shareCoveredFrom(game, node, 0);
}

std::optional<double> shareCoveredFrom(Driver& game, Node& node, double least) {
    const Measuring measuring(node);
    const Rect box = measuredBox(node);
    const Bitmap with = game.frame();
    node.hide();
    const Bitmap without = game.frame();
    node.show();
    const double scale = with.width() / V::w();
    const auto row = [&](double y) { return static_cast<int>(with.height() - y * scale); };
    int own = 0;
    int seen = 0;
    // Where the frame stays the same, it is hidden or only looks like what lies behind it.
    std::vector<std::pair<int, int>> unsure;
    for (int y = row(box.top()); y < row(box.y); ++y) {
        for (auto x = static_cast<int>(box.x * scale); x < box.right() * scale; ++x) {
            const Point point{(x + 0.5) / scale, (with.height() - y - 0.5) / scale};
            if (!box.contains(point) || !isPaintedAt(node, point)) {
                continue;
            }
            ++own;
            if (x < 0 || y < 0 || x >= with.width() || y >= with.height()) {
                continue;
            }
            if (with.at(x, y) != without.at(x, y)) {
                ++seen;
            } else {
                unsure.emplace_back(x, y);
            }
        }
    }
    // Drawn black, it shows even where its own colours are those of what lies behind it; that is
    // only worth a frame when it may be covered enough.
    if (own == 0 || 1 - double(seen) / own < least) {
        return {};
    }
    if (!unsure.empty()) {
        const std::vector<Node*> pictures = picturesOf(node);
        std::vector<Color> colours;
        for (Node* picture : pictures) {
            colours.push_back(picture->color());
            picture->color(kBlack);
        }
        const Bitmap black = game.frame();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            pictures[i]->color(colours[i]);
        }
        for (const auto& [x, y] : unsure) {
            seen += black.at(x, y) != without.at(x, y) ? 1 : 0;
        }
    }
    const double covered = 1 - double(seen) / own;
    return covered >= least ? std::optional(covered) : std::nullopt;
}

}  // namespace daytrip
