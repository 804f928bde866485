/*
 * Supplies the adventure park's Main as the main layer of its scene.
 */
#include "packs/market_parkadven/scene/ParkadvenScene.h"

#include "packs/market_parkadven/layer/MainLayer.h"

namespace daytrip::parkadven {

BaseMainLayer& ParkadvenScene::makeMainLayer() {
    return make<Main>();
}

}  // namespace daytrip::parkadven
