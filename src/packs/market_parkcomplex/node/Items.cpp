/*
 * Gathers the item classes of the park complex in one table, which the pack's description reaches
 * through itemTypes. The sun and the moon come from the common pack code, the rest from this
 * pack's own folders. A new item needs two changes here: its header, because the table names the
 * class itself, and its entry, because an include alone does not put the class in the table.
 */
#include "packs/common/S_moon.h"
#include "packs/common/S_sun.h"
#include "packs/market_parkcomplex/game_init.h"
#include "packs/market_parkcomplex/node/bumper/S_bumper_car_area.h"
#include "packs/market_parkcomplex/node/bumper/S_bumper_car_area_mask.h"
#include "packs/market_parkcomplex/node/cablecar/S_cable_car.h"
#include "packs/market_parkcomplex/node/cablecar/S_cable_car_door.h"
#include "packs/market_parkcomplex/node/cups/S_rotatecup.h"
#include "packs/market_parkcomplex/node/cups/S_rotatecup_chair.h"
#include "packs/market_parkcomplex/node/cups/S_rotatecup_ctr.h"
#include "packs/market_parkcomplex/node/cups/S_rotatecup_fence.h"
#include "packs/market_parkcomplex/node/cups/S_rotatecup_seat.h"
#include "packs/market_parkcomplex/node/flowercar/S_flowercar.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain_column.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain_outlet.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain_platform.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain_statue.h"
#include "packs/market_parkcomplex/node/ship/S_ship.h"
#include "packs/market_parkcomplex/node/ship/S_ship_ctr.h"
#include "packs/market_parkcomplex/node/ship/S_ship_decorate.h"
#include "packs/market_parkcomplex/node/ship/S_ship_fence.h"
#include "packs/market_parkcomplex/node/shop/S_clothCabinet_plateform.h"
#include "packs/market_parkcomplex/node/shop/S_cloth_cabinet.h"
#include "packs/market_parkcomplex/node/shop/S_lamp.h"
#include "packs/market_parkcomplex/node/street/S_cocoTree.h"
#include "packs/market_parkcomplex/node/street/S_dustbin.h"
#include "packs/market_parkcomplex/node/street/S_measurement.h"

namespace daytrip::parkcomplex {

// The pack's description stores this function rather than its result, so the table is fetched when
// someone calls it. Nothing is created here: the entries describe classes, and calling this again
// returns the same table.
ItemTypes itemTypes() {
    // Being static, the table outlives the call, so the result may go on referring to it. Being
    // constexpr, it needs entries that can be worked out at compile time. Two entries,
    // S_fountain_outlet and S_ship_ctr, pass their name as text, and the others leave it to
    // itemType.
    static constexpr ItemType kTypes[] = {
        itemType<S_sun>(),
        itemType<S_moon>(),
        itemType<S_cloth_cabinet>(),
        itemType<S_clothCabinet_plateform>(),
        itemType<S_lamp>(),
        itemType<S_dustbin>(),
        itemType<S_measurement>(),
        itemType<S_cocoTree>(),
        itemType<S_fountain>(),
        itemType<S_fountain_column>(),
        itemType<S_fountain_outlet>("S_fountain_outlet"),
        itemType<S_fountain_platform>(),
        itemType<S_fountain_statue>(),
        itemType<S_rotatecup>(),
        itemType<S_rotatecup_chair>(),
        itemType<S_rotatecup_seat>(),
        itemType<S_rotatecup_fence>(),
        itemType<S_rotatecup_ctr>(),
        itemType<S_flowercar>(),
        itemType<S_ship>(),
        itemType<S_ship_ctr>("S_ship_ctr"),
        itemType<S_ship_decorate>(),
        itemType<S_ship_fence>(),
        itemType<S_bumper_car_area>(),
        itemType<S_bumper_car_area_mask>(),
        itemType<S_cable_car>(),
        itemType<S_cable_car_door>(),
    };
    return kTypes;
}

}  // namespace daytrip::parkcomplex
