/*
 * Lists the item classes that this pack offers to the layout. The pack constant holds the address
 * of itemTypes, and the function hands out one fixed table. Each item header included here has its
 * row in that table, so a new item needs both the include and the row; without the row, the layout
 * cannot name the class.
 */
#include "packs/common/S_moon.h"
#include "packs/common/S_sun.h"
#include "packs/market_parkadven/game_init.h"
#include "packs/market_parkadven/node/S_base_measurement.h"
#include "packs/market_parkadven/node/S_chair.h"
#include "packs/market_parkadven/node/S_desk.h"
#include "packs/market_parkadven/node/S_dustbin.h"
#include "packs/market_parkadven/node/S_toygrid.h"
#include "packs/market_parkadven/node/S_trampoline.h"
#include "packs/market_parkadven/node/S_trampoline_mask.h"
#include "packs/market_parkadven/node/S_wall_dec.h"
#include "packs/market_parkadven/node/cablecar/S_cable_car.h"
#include "packs/market_parkadven/node/cablecar/S_cable_car_door.h"
#include "packs/market_parkadven/node/cablecar/S_cable_car_stair.h"
#include "packs/market_parkadven/node/coaster/S_game_machine.h"
#include "packs/market_parkadven/node/coaster/S_game_machine_rocker.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster_ctr.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster_door.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster_fence.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster_windmill.h"
#include "packs/market_parkadven/node/lamps/S_lantern1.h"
#include "packs/market_parkadven/node/lamps/S_lantern2.h"
#include "packs/market_parkadven/node/lamps/S_mapboard.h"
#include "packs/market_parkadven/node/lamps/S_streetlight.h"
#include "packs/market_parkadven/node/planet/S_rotating_planet.h"
#include "packs/market_parkadven/node/planet/S_rotating_planet_ctr.h"
#include "packs/market_parkadven/node/planet/S_rotating_planet_fence.h"
#include "packs/market_parkadven/node/planet/S_rotating_planet_mask.h"
#include "packs/market_parkadven/node/restroom/S_restroom_door.h"
#include "packs/market_parkadven/node/restroom/S_restroom_rollPaper.h"
#include "packs/market_parkadven/node/restroom/S_restroom_toilet.h"
#include "packs/market_parkadven/node/saucer/S_flysaucer.h"
#include "packs/market_parkadven/node/saucer/S_flysaucer_ctr.h"
#include "packs/market_parkadven/node/saucer/S_flysaucer_globe.h"
#include "packs/market_parkadven/node/shop/S_coffee_injector.h"
#include "packs/market_parkadven/node/shop/S_cottoncandy_machine.h"
#include "packs/market_parkadven/node/shop/S_popcorn_drawer.h"
#include "packs/market_parkadven/node/shop/S_popcorn_machine.h"
#include "packs/market_parkadven/node/shop/S_sound.h"
#include "packs/market_parkadven/node/shop/S_tissue_box.h"
#include "packs/market_parkadven/node/vending/S_vending_machine.h"
#include "packs/market_parkadven/node/vending/S_vending_machine_door.h"
#include "packs/market_parkadven/node/vending/S_vending_machine_mask.h"

namespace daytrip::parkadven {

// Only classes that stand in the layout themselves belong here. ParkRide has a pure virtual
// controller() and cannot be created, and RideSeat is likewise a shared base without a row; the
// classes built on such bases are listed instead. The sun and the moon come from the common pack
// code, the rest from this pack.
ItemTypes itemTypes() {
    // Static storage lets the table outlive the call, which matters if the returned value merely
    // refers to it. Being constexpr, it is complete before any code runs, so it does not depend on
    // the order in which other globals start. Inside this namespace S_base_measurement means the
    // park's own class, not the host's class of the same name from which it derives.
    static constexpr ItemType kTypes[] = {
        itemType<S_sun>(),
        itemType<S_moon>(),
        itemType<S_base_measurement>(),
        itemType<S_chair>(),
        itemType<S_desk>(),
        itemType<S_dustbin>(),
        itemType<S_toygrid>(),
        itemType<S_trampoline>(),
        itemType<S_trampoline_mask>(),
        itemType<S_wall_dec>(),
        itemType<S_game_machine>(),
        itemType<S_game_machine_rocker>(),
        itemType<S_roller_coaster>(),
        itemType<S_roller_coaster_ctr>(),
        itemType<S_roller_coaster_door>(),
        itemType<S_roller_coaster_fence>(),
        itemType<S_roller_coaster_windmill>(),
        itemType<S_lantern1>(),
        itemType<S_lantern2>(),
        itemType<S_mapboard>(),
        itemType<S_streetlight>(),
        itemType<S_rotating_planet>(),
        itemType<S_rotating_planet_ctr>(),
        itemType<S_rotating_planet_fence>(),
        itemType<S_rotating_planet_mask>(),
        itemType<S_restroom_door>(),
        itemType<S_restroom_rollPaper>(),
        itemType<S_restroom_toilet>(),
        itemType<S_flysaucer>(),
        itemType<S_flysaucer_ctr>(),
        itemType<S_flysaucer_globe>(),
        itemType<S_coffee_injector>(),
        itemType<S_cottoncandy_machine>(),
        itemType<S_popcorn_drawer>(),
        itemType<S_popcorn_machine>(),
        itemType<S_sound>(),
        itemType<S_tissue_box>(),
        itemType<S_vending_machine>(),
        itemType<S_vending_machine_door>(),
        itemType<S_vending_machine_mask>(),
        itemType<S_cable_car>(),
        itemType<S_cable_car_door>(),
        itemType<S_cable_car_stair>(),
    };
    return kTypes;
}

}  // namespace daytrip::parkadven
