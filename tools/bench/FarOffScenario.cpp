/*
 * Measures what a crowd of distant objects costs while a few are dropped nearby. The constructor
 * enters the place, lays the crowd on the floor and leaves, so that `enter` comes back to a place
 * already filled. Steps then drop tissues one at a time and clear them in batches.
 */
#include "bench/FarOffScenario.h"

#include "bench/ScratchGame.h"
#include "host/Kit.h"

namespace daytrip::bench {
namespace {

constexpr std::string_view kPlace = "parkadven";
constexpr int kFarOff = 8'000;
constexpr int kNear = 25;
constexpr int kStepsBetweenLandings = 30;
constexpr Point kByTheCounter{420, 140};
constexpr double kFallHeight = 200;
/// Deeper than anything by the counter.
constexpr double kFarDepth = -5'000;

class FarOffScenario final : public Scenario {
public:
    FarOffScenario() {
        Driver& driver = _game.driver;
        driver.enter(kPlace);
        Node& floor = this->floor();
        for (int count = 0; count < kFarOff; ++count) {
            Movable& tissue = MivoTool::loadDynamic("D_paper", {{"status", 2}}, floor);
            // A grid of 80 columns and 20 rows, from x 2400 to 6745 and y 60 to 288. Its 1,600
            // spots are filled five times over.
            tissue.p({2'400 + count % 80 * 55, 60 + count / 80 % 20 * 12}).z(kFarDepth);
            tissue.updateNodeData();
        }
        driver.leave();
    }

    void enter() override { _game.driver.enter(kPlace); }

    void step() override {
        if (++_steps % kStepsBetweenLandings == 0) {
            // The batch is cleared just before the 26th tissue would land, so the number nearby
            // stays bounded however long the run.
            if (std::ssize(_near) == kNear) {
                for (const Ref<Movable>& landed : _near) {
                    MivoTool::removeData(*landed);
                    landed.remove();
                }
                _near.clear();
            }
            Movable& tissue = MivoTool::loadDynamic("D_paper", {{"status", 2}}, floor());
            _near.emplace_back(tissue);
            tissue.p(kByTheCounter + Point{0, kFallHeight});
            MivoTool::placeNodeToFloor(&tissue, {.pos = kByTheCounter});
        }
        _game.driver.host().step();
    }

private:
    /// The floor by the counter, where the tissues in the box would fall.
    Node& floor() {
        // Looked up afresh on each call, and needs a tissue box that still holds an item.
        return MivoTool::mainLayer().getFloorNode(
            _game.driver.items("S_tissue_box").at(0)->heldItems().at(0));
    }

    ScratchGame _game;
    std::vector<Ref<Movable>> _near;
    int _steps = 0;
};

}  // namespace

Entry farOffScenario() {
    return {"tissues far", [] { return std::make_unique<FarOffScenario>(); }};
}

}  // namespace daytrip::bench
