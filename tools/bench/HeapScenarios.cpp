#include "bench/HeapScenarios.h"

#include "bench/ScratchGame.h"
#include "host/Kit.h"

namespace daytrip::bench {
namespace {

constexpr int kStepsBetweenLandings = 30;
constexpr double kFallHeight = 200;
constexpr int kOutfits = 37;

/// What makes one heap: the place, what lies in it, how many, and how play drops the first one.
struct Heap {
    std::string_view place;
    std::string_view type;
    int count;
    /// Whether each shows one of the outfits in turn.
    bool tagged;
    /// Plays till the first one lies where the rest will follow it, and answers it.
    Movable& (*dropFirst)(Driver& driver);
    /// For things that still spread out before they make a heap: how many land after the first
    /// before they are taken away and land anew; none for a heap.
    int spreadTo = 0;
    /// Whether each one more is let go over the heap, as a finger does, and offered to what it
    /// meets there, rather than let fall.
    bool released = false;
};

/// A child in the fitting room, once it has changed: the old outfit lies beside the room.
Movable& firstOutfit(Driver& driver) {
    Role& child = driver.role("child");
    driver.drop(child, *driver.items("S_fittingroom").at(0), {150, 60});
    driver.wait(7);
    for (Item* outfit : driver.items("D_clothes")) {
        auto* lying = outfit->as<Movable>();
        if (lying && lying->isVisible() &&
            lying->getParent() == &MivoTool::mainLayer().getFloorNode(lying)) {
            return *lying;
        }
    }
    throw Error("the fitting room dropped no outfit");
}

/// A cup let go by the ski resort's desk.
Movable& firstCup(Driver& driver) {
    Movable& cup = driver.add("D_cup", {});
    driver.drop(cup, *driver.items("S_desk").at(0), {180, -30});
    driver.wait(2);
    return cup;
}

/// A tissue pulled from the box and let go by the counter.
Movable& firstTissue(Driver& driver) {
    Movable& tissue = *driver.items("S_tissue_box").at(0)->heldItems().at(0);
    driver.drop(tissue, MivoTool::rootNode(), {420, 140});
    driver.wait(1);
    return tissue;
}

class HeapScenario final : public Scenario {
public:
    explicit HeapScenario(const Heap& heap) : _heap(heap) {
        Driver& driver = _game.driver;
        driver.enter(heap.place);
        const Movable& first = heap.dropFirst(driver);
        _spot = first.point();
        _depth = first.z();
        _floor = first.getParent();
        for (int count = 1; count < heap.count; ++count) {
            Movable& added = addOne();
            added.p(_spot).z(_depth);
            added.updateNodeData();
        }
        driver.leave();
    }

    void enter() override {
        _game.driver.enter(_heap.place);
        _floor = nullptr;
    }

    void step() override {
        if (++_steps % kStepsBetweenLandings == 0) {
            if (_heap.spreadTo > 0 && std::ssize(_spread) == _heap.spreadTo) {
                for (const Ref<Movable>& landed : _spread) {
                    MivoTool::removeData(*landed);
                    landed.remove();
                }
                _spread.clear();
            }
            Movable& more = addOne();
            if (_heap.spreadTo > 0) {
                _spread.emplace_back(more);
            }
            if (_heap.released) {
                MivoTool::pickNode(more);
                more.placeStaticNode(floor().convertToWorldSpace(_spot + Point{0, kFallHeight}));
            } else {
                more.p(_spot + Point{0, kFallHeight});
                MivoTool::placeNodeToFloor(&more, {.pos = _spot});
            }
        }
        _game.driver.host().step();
    }

private:
    /// One more on the heap's floor.
    Movable& addOne() {
        Params params{{"status", 2}};
        if (_heap.tagged) {
            params.set("tag", _steps % kOutfits + 1);
        }
        return MivoTool::loadDynamic(_heap.type, params, floor());
    }

    /// The floor that the heap lies on, found again by the heap after entering.
    Node& floor() {
        for (Item* item : _floor ? std::vector<Item*>{} : _game.driver.items(_heap.type)) {
            if (item->point() == _spot && item->z() == _depth) {
                _floor = item->getParent();
            }
        }
        if (!_floor) {
            throw Error("the heap is gone");
        }
        return *_floor;
    }

    ScratchGame _game;
    Heap _heap;
    Point _spot;
    double _depth = 0;
    Ref<Node> _floor;
    int _steps = 0;
    std::vector<Ref<Movable>> _spread;
};

}  // namespace

std::vector<Entry> heapScenarios() {
    std::vector<Entry> entries;
    // Spread out, each landing is judged beside up to that many, each of which it may hide.
    constexpr int kSpreadTo = 24;
    for (const auto& [name, heap] :
         {std::pair{"outfits heap", Heap{"parkwater", "D_clothes", 150, true, firstOutfit}},
          std::pair{"tissues heap", Heap{"parkadven", "D_paper", 200, false, firstTissue}},
          std::pair{"outfits spread",
                    Heap{"parkwater", "D_clothes", 1, true, firstOutfit, kSpreadTo}},
          std::pair{"tissues spread",
                    Heap{"parkadven", "D_paper", 1, false, firstTissue, kSpreadTo}},
          std::pair{"cups heap", Heap{"skiresort", "D_cup", 6'400, false, firstCup, 0, true}}}) {
        entries.push_back({name, [heap = heap] { return std::make_unique<HeapScenario>(heap); }});
    }
    return entries;
}

}  // namespace daytrip::bench
