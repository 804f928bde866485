/*
 * Makes the seaside's Main as the scene's main layer.
 */
#include "packs/market_seaside/scene/SeasideScene.h"

#include "packs/market_seaside/layer/MainLayer.h"

namespace daytrip::seaside {

BaseMainLayer& SeasideScene::makeMainLayer() {
    return make<Main>();
}

}  // namespace daytrip::seaside
