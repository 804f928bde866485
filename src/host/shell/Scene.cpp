/*
 * Turns entry parameters into a scene's state and makes the layers of a place by name. A
 * `PlaceScene` checks its parameters first and then copies those it keeps; later the director asks
 * `makeLayer` for each listed name. Bad parameters and unknown layers throw an Error, which stops
 * the build.
 */
#include "host/shell/Scene.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "host/ui/ButtonLayer.h"
#include "host/world/BaseMainLayer.h"

namespace daytrip {

SceneParams SceneParams::from(const Value& json) {
    return {
        .nowBgPoint = json["nowBgPoint"].point(),
        .isReset = json["isReset"].flag(),
        .fromCableRoleTb = json["fromCableRoleTb"].isList() ? json["fromCableRoleTb"] : false,
        .nowIndex = json["nowIndex"].integer(1),
        .arriveFloor = json["arriveFloor"].flag(),
        .isFadeWhite = json["isFadeWhite"].flag(),
        .isFloorMove = json["isFloorMove"].flag(),
        .isMulChange = json["isMulChange"].flag(),
    };
}

void addImages(std::vector<Resource>& list, int count,
               const std::vector<std::string_view>& patterns) {
    // The patterns "a{}" and "b{}" with a count of 2 add a1, b1, a2, b2; a count of 0 adds
    // nothing.
    for (int number = 1; number <= count; ++number) {
        for (const std::string_view pattern : patterns) {
            list.push_back({Resource::Image, fmt::format(fmt::runtime(pattern), number)});
        }
    }
}

Node& Scene::makeLayer(std::string_view layerName) {
    throw Error(fmt::format("the scene {} has no layer \"{}\"", name, layerName));
}

void Scene::assertParameters(const SceneParams& params) {
    // One sum checks both coordinates: a NaN or an infinity in either leaves it not finite, even
    // infinity plus minus infinity, which is NaN.
    if (!std::isfinite(params.nowBgPoint.x + params.nowBgPoint.y) || params.nowIndex < 1) {
        throw Error("a scene needs a real start point and a floor from 1 up");
    }
}

PlaceScene::PlaceScene(std::string className, const SceneParams& params)
    : Scene(std::move(className)) {
    assertParameters(params);
    _nowBgPoint = params.nowBgPoint;
    _isReset = params.isReset;
    _fromCableRoleTb = params.fromCableRoleTb;
    _nowIndex = params.nowIndex;
    _arriveFloor = params.arriveFloor;
    _isFloorMove = params.isFloorMove;
}

Node& PlaceScene::makeLayer(std::string_view layerName) {
    if (layerName == "main") {
        return makeMainLayer();
    }
    if (layerName == "button") {
        // In the order of `getLayerNames`, the main layer is built while `getButtonLayer` still
        // answers null.
        _buttonLayer = make<ButtonLayer>();
        return *_buttonLayer;
    }
    return Scene::makeLayer(layerName);
}

void PlaceScene::onKeypadBackHandler() {
    getButtonLayer()->onBackButton();
}

}  // namespace daytrip
