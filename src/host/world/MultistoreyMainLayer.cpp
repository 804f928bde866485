/*
 * Takes the current storey from the scene at construction, then makes the objects of all storeys
 * but loads only the current one, whose number also picks the layout table.
 */
#include "host/world/MultistoreyMainLayer.h"

#include "engine/base/Error.h"

#include "host/shell/Scene.h"

namespace daytrip {

MultistoreyMainLayer::MultistoreyMainLayer() {
    _nowIndex = getScene()._nowIndex;
    _isFloorMove = getScene()._isFloorMove;
}

void MultistoreyMainLayer::loadFloor() {
    for (int number = _minFloorNum; number <= _maxFloorNum; ++number) {
        _floors[number] = makeFloor(number);
    }
    // The number comes from the scene and may lie outside the range; `_floors[_nowIndex]` would
    // then insert a null floor and call through it.
    if (!_floors.contains(_nowIndex)) {
        throw Error("this place has no floor " + std::to_string(_nowIndex));
    }
    _floors[_nowIndex]->loadNodes();
    loadInterlayer();
}

std::string MultistoreyMainLayer::layoutName() const {
    return "Config" + std::to_string(_nowIndex);
}

}  // namespace daytrip
