/*
 * Sets up two places that share one layer class, told apart by scene id. The yard's rows come from
 * files and may use the types in kTypes, while the attic starts with an empty table and has its
 * single holder built in code.
 */
#include "support/YardTest.h"

#include "engine/files/Files.h"
#include "host/base/S_baseDustbin.h"
#include "host/base/S_baseLamp.h"
#include "host/base/S_base_measurement.h"
#include "host/base/S_normal.h"
#include "packs/common/ParkLayer.h"
#include "packs/common/S_moon.h"
#include "packs/common/S_sun.h"
#include "support/TestPlace.h"

namespace daytrip {
namespace {

constexpr int kAtticId = 902;

class YardLayer final : public ParkLayer {
public:
    explicit YardLayer(const TestPlace& place) { _sceneId = place.sceneId; }

    void onRender() override {
        loadWorldRoot(*this, 3000);
        loadNightTiles(-9999, {400, 400, 400});
        _poly = {{50, 20},   {50, 200},   {1100, 200}, {1100, 60},
                 {1300, 60}, {1300, 200}, {2950, 200}, {2950, 20}};
        initData();
        loadUI();
        // The layer serves both places, so this test of the id keeps the holder out of the yard.
        if (_sceneId == kAtticId) {
            MivoTool::build<S_normal>(*_bg, {{"position", Point{500, 300}}, {"tblIndex", 7}});
        }
    }
};

class DimmingLamp final : public S_baseLamp {
public:
    explicit DimmingLamp(const Params& params) : S_baseLamp(params) { _value = 10; }
};

constexpr ItemType kTypes[] = {itemType<S_sun>(),
                               itemType<S_moon>(),
                               itemType<S_baseDustbin>("S_bin"),
                               itemType<DimmingLamp>("S_lamp"),
                               itemType<YardCtr>("S_ctr"),
                               itemType<S_base_measurement>()};

// The empty layout makes TestScene::game_init add the test resource folder to the search path
// instead of parsing a table.
constexpr TestPlace kYard{
    .name = "yard", .sceneId = 901, .layout = "", .module = "market_yard", .types = kTypes};
constexpr TestPlace kAttic{.name = "attic", .sceneId = kAtticId};

}  // namespace

YardTest::YardTest()
    : PlayTest("yard", {}, {.packs = {packOf<kYard, YardLayer>(), packOf<kAttic, YardLayer>()}}) {}

}  // namespace daytrip
