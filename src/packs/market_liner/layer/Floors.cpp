/*
 * Supplies the walking outlines of the two floors. Floor 1 also builds the background, hands it to
 * the main layer and starts the lift that the layer repeats at each step.
 */
#include "packs/market_liner/layer/Floors.h"

#include "host/world/MivoTool.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/sky/S_bg.h"

namespace daytrip::liner {
namespace {
const Polygon kFloor1{{9.78, -67},       {15.88, 270},    {138.54, 228},   {550.25, 228.11},
                      {3997.46, 207.79}, {3982.62, 7.39}, {505.56, -0.21}, {500, -67}};
const Polygon kFloor2{
    {454.8, 20},   {618.4, 160.5},  {460.4, 160.5},  {545.6, 220},  {1143.9, 220}, {1143.9, 375},
    {2134.9, 375}, {2134.9, 241.4}, {2797.3, 241.6}, {2800.6, 163}, {3295.1, 163}, {3339.3, 83.9},
    {3900, 83.9},  {3900, 200},     {4214.5, 200},   {4279.9, 300}, {4606.5, 300}, {4950, 20}};
// Lies within `kFloor2`, on the stretch from x 1143.9 to 2134.9 whose upper edge is also 375.
const Polygon kGreen{{1166, 270}, {1166, 375}, {1608, 375}, {1608, 270}};
}  // namespace

void Floor1::loadNodes() {
    loadBg();
    // The lift moves `_emptyNode` and reads `_bg`, so the world root has to be loaded before this
    // floor.
    mainLayer().updateBgNodePos();
}

void Floor1::loadBg() {
    Bg& background = MivoTool::build<Bg>(MivoTool::rootNode(), {});
    background.z(-999999);
    mainLayer()._linerBg = background;
}

const Polygon& Floor1::getFloorEdgePos() {
    return kFloor1;
}

const Polygon& Floor2::getFloorEdgePos() {
    mainLayer()._kickPoly = kGreen;
    return kFloor2;
}

}  // namespace daytrip::liner
