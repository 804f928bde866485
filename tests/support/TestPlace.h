#pragma once

#include "drive/Driver.h"
#include "host/shell/Pack.h"
#include "host/store/ST.h"
#include "host/world/BaseMainLayer.h"

namespace daytrip {

/// A place of a test's own: a bare floor from y 20 to 200, with the rows of `layout` on it.
struct TestPlace {
    /// A real place's name brings that place's starting roles.
    std::string_view name;
    int sceneId = 900;
    double width = 2560;
    /// JSON; when empty, the table is read from the folder `module` in support/res.
    std::string_view layout = "[]";
    std::string_view module = name;
    ItemTypes types;
};

class TestLayer : public BaseMainLayer {
public:
    explicit TestLayer(const TestPlace& place) : _width(place.width) { _sceneId = place.sceneId; }

    void onRender() override {
        loadWorldRoot(*this, _width);
        _poly = {{0, 20}, {_width, 20}, {_width, 200}, {0, 200}};
        initData();
        loadUI();
    }

private:
    double _width;
};

template <const TestPlace& place, class Layer>
class TestScene final : public PlaceScene {
public:
    explicit TestScene(const SceneParams& params) : PlaceScene(std::string(place.name), params) {}

    static std::unique_ptr<kv::GameBase> game_init() {
        if (place.layout.empty()) {
            Host::current().files().addSearchPath("test-res/");
        } else {
            ST::setTable(layoutKey(place.name), Value::parse(place.layout));
        }
        return std::make_unique<kv::GameBase>();
    }
    static ItemTypes itemTypes() { return place.types; }

private:
    BaseMainLayer& makeMainLayer() override { return make<Layer>(place); }
};

/// The pack of a test's place, for `Driver::Options::packs`.
template <const TestPlace& place, class Layer = TestLayer>
const Pack* packOf() {
    using Scene = TestScene<place, Layer>;
    static constexpr Pack kPack{place.module,     place.name,       place.sceneId,
                                Scene::game_init, makeScene<Scene>, Scene::itemTypes};
    return &kPack;
}

}  // namespace daytrip
