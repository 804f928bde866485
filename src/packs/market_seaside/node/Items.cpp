/*
 * Gathers the node classes of the seaside into the table that the pack record passes on through
 * itemTypes. The sun and the moon come from the common code, the others from this pack. A class
 * missing here cannot be named by a row of the layout, even if its header is included.
 */
#include "packs/common/S_moon.h"
#include "packs/common/S_sun.h"
#include "packs/market_seaside/game_init.h"
#include "packs/market_seaside/node/S_beachchair.h"
#include "packs/market_seaside/node/S_box.h"
#include "packs/market_seaside/node/S_bridge.h"
#include "packs/market_seaside/node/S_chair.h"
#include "packs/market_seaside/node/S_coral.h"
#include "packs/market_seaside/node/S_desk.h"
#include "packs/market_seaside/node/S_dustbin.h"
#include "packs/market_seaside/node/S_light.h"
#include "packs/market_seaside/node/S_scoreboard.h"
#include "packs/market_seaside/node/S_seaside.h"
#include "packs/market_seaside/node/S_seaside1.h"
#include "packs/market_seaside/node/S_sound.h"
#include "packs/market_seaside/node/S_stove.h"
#include "packs/market_seaside/node/S_tray.h"
#include "packs/market_seaside/node/S_web.h"

namespace daytrip::seaside {

ItemTypes itemTypes() {
    // Being static, the table outlives the call, so a result that only points into it stays valid.
    // Being constexpr, it needs each itemType call to be a constant expression.
    static constexpr ItemType kTypes[] = {
        itemType<S_sun>(),      itemType<S_moon>(),       itemType<S_beachchair>(),
        itemType<S_box>(),      itemType<S_bridge>(),     itemType<S_chair>(),
        itemType<S_coral>(),    itemType<S_desk>(),       itemType<S_dustbin>(),
        itemType<S_light>(),    itemType<S_scoreboard>(), itemType<S_seaside>(),
        itemType<S_seaside1>(), itemType<S_sound>(),      itemType<S_stove>(),
        itemType<S_tray>(),     itemType<S_web>(),
    };
    return kTypes;
}

}  // namespace daytrip::seaside
