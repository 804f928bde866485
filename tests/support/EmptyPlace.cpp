/*
 * Provides a pack that goes by the name "seaside" but builds a floor with nothing on it. Its
 * start-up function sets that name's layout table to an empty list, and its scene makes a layer
 * with just the world root, the floor's outline and the UI.
 */
#include "support/EmptyPlace.h"

#include "host/shell/Pack.h"
#include "host/store/ST.h"
#include "host/world/BaseMainLayer.h"

namespace daytrip {
namespace {

constexpr int kSceneId = 901;
constexpr double kWidth = 2560;

class EmptyLayer final : public BaseMainLayer {
public:
    EmptyLayer() { _sceneId = kSceneId; }

    void onRender() override {
        loadWorldRoot(*this, kWidth);
        _poly = {{0, 20}, {kWidth, 20}, {kWidth, 200}, {0, 200}};
        initData();
        loadUI();
    }
};

class EmptyScene final : public PlaceScene {
public:
    explicit EmptyScene(const SceneParams& params) : PlaceScene("seaside", params) {}

private:
    BaseMainLayer& makeMainLayer() override { return make<EmptyLayer>(); }
};

std::unique_ptr<kv::GameBase> game_init() {
    ST::setTable(layoutKey("seaside"), Value::List{});
    return std::make_unique<kv::GameBase>();
}

constexpr Pack kPack{"market_empty",
                     "seaside",
                     kSceneId,
                     game_init,
                     makeScene<EmptyScene>,
                     [] { return ItemTypes{}; }};

}  // namespace

Driver::Options withEmptyPlace() {
    // The pack is handed out by address, which stays good after the return because kPack has
    // static storage.
    return {.packs = {&kPack}};
}

}  // namespace daytrip
