/*
 * Gives the park complex scene a `Main` as its main layer.
 */
#include "packs/market_parkcomplex/scene/ParkcomplexScene.h"

#include "packs/market_parkcomplex/layer/MainLayer.h"

namespace daytrip::parkcomplex {

BaseMainLayer& ParkcomplexScene::makeMainLayer() {
    return make<Main>();
}

}  // namespace daytrip::parkcomplex
