/*
 * Makes the Main layer and lists the background pictures, giving addImages a count and path
 * patterns for each group.
 */
#include "packs/market_skiresort/scene/SkiresortScene.h"

#include "packs/market_skiresort/layer/MainLayer.h"

namespace daytrip::skiresort {

BaseMainLayer& SkiresortScene::makeMainLayer() {
    return make<Main>();
}

std::vector<Resource> SkiresortScene::getResourcesInfos() const {
    std::vector<Resource> list;
    addImages(list, 4,
              {"skiresort/background/back/{}.png", "skiresort/background/back/tree{}.png"});
    addImages(list, 2, {"skiresort/background/back/adboard{}"});
    addImages(list, 6, {"skiresort/background/ground/{}.png"});
    addImages(list, 5, {"skiresort/background/front/{}.png"});
    // These paths have no placeholder for a number, so each names a single picture and the count
    // is 1.
    addImages(list, 1,
              {"skiresort/background/grill/handrail.png", "skiresort/background/back/pillar.png",
               "skiresort/static/skitrack/3.png", "skiresort/background/1.png"});
    return list;
}

}  // namespace daytrip::skiresort
