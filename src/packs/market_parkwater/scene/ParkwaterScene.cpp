/*
 * Supplies the water park's own main layer and the list of images the scene needs. Each addImages
 * call pairs a count with name patterns, and patterns without a {} slot are listed with a count of
 * 1.
 */
#include "packs/market_parkwater/scene/ParkwaterScene.h"

#include "packs/market_parkwater/layer/MainLayer.h"

namespace daytrip::parkwater {

BaseMainLayer& ParkwaterScene::makeMainLayer() {
    return make<Main>();
}

std::vector<Resource> ParkwaterScene::getResourcesInfos() const {
    std::vector<Resource> list;
    addImages(list, 1, {"parkwater/static/cablecar/grass", "parkwater/static/slide/4"});
    addImages(list, 8, {"parkwater/background/sky/{}", "parkwater/background/ground/{}"});
    addImages(list, 4, {"parkwater/background/wall/{}"});
    addImages(list, 3, {"parkwater/background/coral/{}"});
    addImages(list, 9, {"parkwater/background/tree/{}"});
    return list;
}

}  // namespace daytrip::parkwater
