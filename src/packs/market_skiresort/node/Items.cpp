/*
 * Gathers the resort's item classes into one table, which `itemTypes` hands out. A class has to be
 * listed here, with its header included, to be part of that table.
 */
#include "packs/common/S_moon.h"
#include "packs/common/S_sun.h"
#include "packs/market_skiresort/game_init.h"
#include "packs/market_skiresort/node/slope/S_cablecar.h"
#include "packs/market_skiresort/node/slope/S_windmill.h"
#include "packs/market_skiresort/node/slope/Track.h"
#include "packs/market_skiresort/node/summit/S_bbqlight.h"
#include "packs/market_skiresort/node/summit/S_chair.h"
#include "packs/market_skiresort/node/summit/S_dustbin.h"
#include "packs/market_skiresort/node/summit/S_freezer.h"
#include "packs/market_skiresort/node/summit/S_hotspring.h"
#include "packs/market_skiresort/node/summit/S_lamp.h"
#include "packs/market_skiresort/node/summit/S_stove.h"
#include "packs/market_skiresort/node/summit/Swaying.h"
#include "packs/market_skiresort/node/valley/Fire.h"
#include "packs/market_skiresort/node/valley/S_snowmaker.h"
#include "packs/market_skiresort/node/valley/S_snowmaker_switch.h"

namespace daytrip::skiresort {

ItemTypes itemTypes() {
    // Static storage keeps the table valid after the function has returned, whether or not the
    // result copies it. `Fire` stands in it twice, under two explicit names, so that one class
    // serves both fires; the other entries pass no name of their own.
    static constexpr ItemType kTypes[] = {
        itemType<S_sun>(),
        itemType<S_moon>(),
        itemType<S_bbqlight>(),
        itemType<S_cablecar>(),
        itemType<S_chair>(),
        itemType<S_chlorophytum>(),
        itemType<S_dustbin>(),
        itemType<S_freezer>(),
        itemType<S_hotspring>(),
        itemType<S_lamp>(),
        itemType<S_photoframe>(),
        itemType<S_snowmaker>(),
        itemType<S_snowmaker_switch>(),
        itemType<S_stove>(),
        itemType<S_track_drag>(),
        itemType<S_track_ski>(),
        itemType<S_windmill>(),
        itemType<Fire>("S_bonfire"),
        itemType<Fire>("S_grillhouse_fire"),
    };
    return kTypes;
}

}  // namespace daytrip::skiresort
