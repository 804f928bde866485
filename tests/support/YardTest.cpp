#include "support/YardTest.h"

#include "engine/files/Files.h"
#include "host/base/S_baseDustbin.h"
#include "host/base/S_baseLamp.h"
#include "host/base/S_base_measurement.h"
#include "host/base/S_normal.h"
#include "host/shell/Pack.h"
#include "host/store/ST.h"
#include "packs/common/ParkLayer.h"
#include "packs/common/S_moon.h"
#include "packs/common/S_sun.h"

namespace daytrip {
namespace {

constexpr int kYardId = 901;
constexpr int kAtticId = 902;

class YardLayer final : public ParkLayer {
public:
    explicit YardLayer(int sceneId) { _sceneId = sceneId; }

    void onRender() override {
        loadWorldRoot(*this, 3000);
        loadNightTiles(-9999, {400, 400, 400});
        _poly = {{50, 20}, {50, 200}, {1100, 200}, {1100, 60}, {1300, 60}, {1300, 200}, {2950, 200}, {2950, 20}};
        initData();
        loadUI();
        if (_sceneId == kAtticId) { MivoTool::build<S_normal>(*_bg, {{"position", Point{500, 300}}, {"tblIndex", 7}}); }
    }
};

template <int sceneId>
class YardScene final : public PlaceScene {
public:
    explicit YardScene(const SceneParams& params) : PlaceScene("yard", params) {}

private:
    BaseMainLayer& makeMainLayer() override { return make<YardLayer>(sceneId); }
};

class DimmingLamp final : public S_baseLamp {
public:
    explicit DimmingLamp(const Params& params) : S_baseLamp(params) { _value = 10; }
};

ItemTypes yardTypes() {
    static constexpr ItemType kTypes[] = {itemType<S_sun>(), itemType<S_moon>(), itemType<S_baseDustbin>("S_bin"), itemType<DimmingLamp>("S_lamp"),
        itemType<YardCtr>("S_ctr"), itemType<S_base_measurement>()};
    return kTypes;
}

std::unique_ptr<kv::GameBase> initYard() {
    Host::current().files().addSearchPath("test-res/");
    return std::make_unique<kv::GameBase>();
}

std::unique_ptr<kv::GameBase> initAttic() {
    ST::setTable(layoutKey("attic"), Value::List());
    return std::make_unique<kv::GameBase>();
}

constexpr Pack kYard{"market_yard", "yard", kYardId, initYard, makeScene<YardScene<kYardId>>, yardTypes};
constexpr Pack kAttic{"market_attic", "attic", kAtticId, initAttic, makeScene<YardScene<kAtticId>>, yardTypes};

}  // namespace

YardTest::YardTest() : PlayTest("yard", {}, {.packs = {&kYard, &kAttic}}) {}

}  // namespace daytrip
