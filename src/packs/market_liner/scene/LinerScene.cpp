/*
 * Creates the liner's main layer, handing it the scene's current index.
 */
#include "packs/market_liner/scene/LinerScene.h"

#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {

BaseMainLayer& LinerScene::makeMainLayer() {
    return make<Main>(_nowIndex);
}

}  // namespace daytrip::liner
