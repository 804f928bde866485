#include "packs/common/S_moon.h"
#include "packs/common/S_sun.h"
#include "packs/market_seaside/game_init.h"
#include "packs/market_seaside/node/S_bridge.h"
#include "packs/market_seaside/node/S_chair.h"
#include "packs/market_seaside/node/S_dustbin.h"
#include "packs/market_seaside/node/S_light.h"
#include "packs/market_seaside/node/S_sound.h"
#include "packs/market_seaside/node/S_stove.h"

namespace daytrip::seaside {

ItemTypes itemTypes() {
    static constexpr ItemType kTypes[] = {
        itemType<S_sun>(),     itemType<S_moon>(),  itemType<S_bridge>(), itemType<S_chair>(),
        itemType<S_dustbin>(), itemType<S_light>(), itemType<S_sound>(),  itemType<S_stove>(),
    };
    return kTypes;
}

}  // namespace daytrip::seaside
