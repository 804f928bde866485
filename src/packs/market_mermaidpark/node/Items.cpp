/*
 * Lists the item classes of this pack in one table, which `itemTypes` hands out. The sun and the
 * moon come from the common pack, the others from this one.
 */
#include "packs/common/S_moon.h"
#include "packs/common/S_sun.h"
#include "packs/market_mermaidpark/game_init.h"
#include "packs/market_mermaidpark/node/decor/S_chair.h"
#include "packs/market_mermaidpark/node/decor/S_chair_area.h"
#include "packs/market_mermaidpark/node/decor/S_dustbin.h"
#include "packs/market_mermaidpark/node/decor/S_grass1.h"
#include "packs/market_mermaidpark/node/decor/S_streetlight.h"
#include "packs/market_mermaidpark/node/draw/S_drawBorad.h"
#include "packs/market_mermaidpark/node/mountain/S_groove.h"
#include "packs/market_mermaidpark/node/mountain/S_mountain.h"
#include "packs/market_mermaidpark/node/mountain/S_stoneDoor.h"
#include "packs/market_mermaidpark/node/stage/S_microphone.h"
#include "packs/market_mermaidpark/node/stage/S_platform.h"
#include "packs/market_mermaidpark/node/stage/S_radio.h"
#include "packs/market_mermaidpark/node/stage/S_sound.h"
#include "packs/market_mermaidpark/node/stage/S_spotlight.h"
#include "packs/market_mermaidpark/node/stage/S_stage.h"
#include "packs/market_mermaidpark/node/toilet/S_carton.h"
#include "packs/market_mermaidpark/node/toilet/S_closestool.h"
#include "packs/market_mermaidpark/node/toilet/S_parterre.h"
#include "packs/market_mermaidpark/node/toilet/S_toilet.h"
#include "packs/market_mermaidpark/node/toilet/S_toilet_door.h"
#include "packs/market_mermaidpark/node/toilet/S_toilet_light.h"

namespace daytrip::mermaidpark {

ItemTypes itemTypes() {
    // An item class that is to be known through this table needs its header included above and one
    // entry here. ChildrenDayBalloon has no entry because S_chair makes it directly. The table is
    // static and so lives on after the call, which matters if the answer merely refers to it.
    // Being constexpr, it is built at compile time, so `itemType` must stay usable there for each
    // class listed.
    static constexpr ItemType kTypes[] = {
        itemType<S_sun>(),         itemType<S_moon>(),         itemType<S_chair>(),
        itemType<S_chair_area>(),  itemType<S_dustbin>(),      itemType<S_grass1>(),
        itemType<S_streetlight>(), itemType<S_mountain>(),     itemType<S_groove>(),
        itemType<S_stoneDoor>(),   itemType<S_platform>(),     itemType<S_stage>(),
        itemType<S_spotlight>(),   itemType<S_radio>(),        itemType<S_microphone>(),
        itemType<S_sound>(),       itemType<S_toilet>(),       itemType<S_toilet_door>(),
        itemType<S_closestool>(),  itemType<S_toilet_light>(), itemType<S_parterre>(),
        itemType<S_carton>(),      itemType<S_drawBorad>(),
    };
    return kTypes;
}

}  // namespace daytrip::mermaidpark
