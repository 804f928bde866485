/*
 * Supplies the park scene with its main layer and with the list of sounds and pictures it uses.
 * The list is built anew at each call: two music tracks first, then pictures grouped by the count
 * that their patterns share.
 */
#include "packs/market_mermaidpark/scene/ParkScene.h"

#include "packs/market_mermaidpark/layer/MainLayer.h"

namespace daytrip::mermaidpark {

BaseMainLayer& ParkScene::makeMainLayer() {
    return make<Main>();
}

std::vector<Resource> ParkScene::getResourcesInfos() const {
    std::vector<Resource> list{{Resource::Sound, "music/bgm26105003"},
                               {Resource::Sound, "music/bgm26102040"}};
    // The count applies to every pattern in the call, so a picture series of another length
    // belongs in a different group.
    addImages(list, 5,
              {"park/background/{}", "park/background/grass/{}", "park/background/grass/n_{}",
               "park/static/lamp/3/{}"});
    addImages(list, 4, {"park/static/drawBoard/{}", "park/static/tyre/{}"});
    addImages(list, 8, {"park/static/mountain/waterfall/{}", "park/static/tree/crown/{}"});
    // These names have no {} to fill in, hence the count of one.
    addImages(list, 1, {"park/static/groove/mask", "park/static/lamp/2/1_2"});
    addImages(list, 3,
              {"park/static/tree/{}", "park/static/lamp/1/{}", "park/static/lamp/1/{}_2",
               "park/static/lamp/1/{}_3", "park/background/tree/{}", "park/static/dustbin/{}",
               "park/background/tree/n_{}"});
    addImages(
        list, 2,
        {"park/static/stage/{}", "park/static/streetlight/1_{}", "park/static/streetlight/2_{}",
         "park/static/tent/{}", "park/background/night/hole{}", "park/background/shrub/{}",
         "park/background/shrub/n_{}", "park/static/bunker/{}", "park/static/bunker/{}_1"});
    addImages(list, 15, {"park/static/botany/{}"});
    return list;
}

}  // namespace daytrip::mermaidpark
