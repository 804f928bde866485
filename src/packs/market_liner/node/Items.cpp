/*
 * Gathers item classes into one table made at compile time, which itemTypes() gives to its caller.
 * Each row comes from the itemType template, which is given a class and, in five rows, a string as
 * well. Nothing here builds an item or keeps changing state, so calls may come at any time and in
 * any number and find the same rows. Apart from the first, the includes are there for the classes
 * in the table. The rows follow their order, folder by folder from bar to world, so the two lists
 * can be compared side by side.
 */
#include "packs/market_liner/game_init.h"
#include "packs/market_liner/node/bar/S_chair.h"
#include "packs/market_liner/node/bar/S_chocolate_falls.h"
#include "packs/market_liner/node/bar/S_cloumn.h"
#include "packs/market_liner/node/bar/S_drink_button.h"
#include "packs/market_liner/node/bar/S_drink_machine.h"
#include "packs/market_liner/node/bar/S_ice_cream.h"
#include "packs/market_liner/node/bar/S_ice_machine.h"
#include "packs/market_liner/node/bar/S_ice_machine_door.h"
#include "packs/market_liner/node/bathroom/S_bathroom_sink.h"
#include "packs/market_liner/node/bathroom/S_bathswitch.h"
#include "packs/market_liner/node/bathroom/S_bathtub.h"
#include "packs/market_liner/node/bathroom/S_lamp_toilet.h"
#include "packs/market_liner/node/bathroom/S_mirror.h"
#include "packs/market_liner/node/bathroom/S_rack.h"
#include "packs/market_liner/node/bathroom/S_sill.h"
#include "packs/market_liner/node/bathroom/S_tap.h"
#include "packs/market_liner/node/bathroom/S_toiletDoor.h"
#include "packs/market_liner/node/boarding/S_bridge.h"
#include "packs/market_liner/node/boarding/S_bridge_area.h"
#include "packs/market_liner/node/boarding/S_dark_grid.h"
#include "packs/market_liner/node/boarding/S_dustbin.h"
#include "packs/market_liner/node/boarding/S_fence.h"
#include "packs/market_liner/node/boarding/S_security_area.h"
#include "packs/market_liner/node/boarding/S_security_inspection.h"
#include "packs/market_liner/node/boarding/S_streetlight.h"
#include "packs/market_liner/node/boarding/S_ticket_machine.h"
#include "packs/market_liner/node/boarding/S_ticket_machine_screen.h"
#include "packs/market_liner/node/bridge_room/S_button.h"
#include "packs/market_liner/node/bridge_room/S_console_desk_left.h"
#include "packs/market_liner/node/bridge_room/S_console_desk_right.h"
#include "packs/market_liner/node/bridge_room/S_map_area.h"
#include "packs/market_liner/node/bridge_room/S_map_area_light.h"
#include "packs/market_liner/node/bridge_room/S_map_area_target.h"
#include "packs/market_liner/node/bridge_room/S_octopus.h"
#include "packs/market_liner/node/bridge_room/S_pull_rope.h"
#include "packs/market_liner/node/bridge_room/S_screen.h"
#include "packs/market_liner/node/cabin/S_bed.h"
#include "packs/market_liner/node/cabin/S_bedside_table.h"
#include "packs/market_liner/node/cabin/S_cabinet.h"
#include "packs/market_liner/node/cabin/S_cabinet_room.h"
#include "packs/market_liner/node/cabin/S_doorFrame.h"
#include "packs/market_liner/node/cabin/S_dustbin2.h"
#include "packs/market_liner/node/cabin/S_lamp_top.h"
#include "packs/market_liner/node/deck/S_birdStop.h"
#include "packs/market_liner/node/deck/S_bookshelf_bar.h"
#include "packs/market_liner/node/deck/S_dining_table.h"
#include "packs/market_liner/node/deck/S_sound.h"
#include "packs/market_liner/node/deck/S_spotlights.h"
#include "packs/market_liner/node/deck/S_sunchair.h"
#include "packs/market_liner/node/deck/S_sunchair1.h"
#include "packs/market_liner/node/deck/S_tea_table.h"
#include "packs/market_liner/node/deck/S_terrace.h"
#include "packs/market_liner/node/lounge/Door.h"
#include "packs/market_liner/node/lounge/S_chairlift.h"
#include "packs/market_liner/node/lounge/S_coffee_machine.h"
#include "packs/market_liner/node/lounge/S_dining_stove_door.h"
#include "packs/market_liner/node/lounge/S_lamp.h"
#include "packs/market_liner/node/pooldeck/S_danceRect.h"
#include "packs/market_liner/node/pooldeck/S_dj_unit.h"
#include "packs/market_liner/node/pooldeck/S_lamp_wall.h"
#include "packs/market_liner/node/pooldeck/S_microphonePlace.h"
#include "packs/market_liner/node/pooldeck/S_observation_deck.h"
#include "packs/market_liner/node/pooldeck/S_pool.h"
#include "packs/market_liner/node/pooldeck/S_spray.h"
#include "packs/market_liner/node/pooldeck/S_telescope.h"
#include "packs/market_liner/node/tanks/S_aquarium.h"
#include "packs/market_liner/node/tanks/S_fish_tank.h"
#include "packs/market_liner/node/world/S_land.h"
#include "packs/market_liner/node/world/S_liner.h"
#include "packs/market_liner/node/world/S_liner2.h"
#include "packs/market_liner/node/world/S_linerBg.h"
#include "packs/market_liner/node/world/S_rudder.h"
#include "packs/market_liner/node/world/S_stair.h"
#include "packs/market_liner/node/world/S_switch.h"

namespace daytrip::liner {

// A new class enters in two places: its header among the includes and its row in the table. A row
// without the header does not compile, as the class name is then unknown. A header without a row
// compiles without complaint, and the class is simply absent from the result. S_fence, for
// example, has its include after S_dustbin in the boarding group, and its row after S_dustbin too.
ItemTypes itemTypes() {
    // Rows and classes do not match one to one: S_lamp has two rows, one with "S_lamp1" and one
    // without a string, so 74 classes give 75 rows. Door appears only with "S_refrigerator_door",
    // so a search for a class of that name finds none. The other three strings repeat the name of
    // their class. As the array is constexpr, the compiler works out each row: the table is
    // complete before any code runs, even the initialisers of other globals, and a row that is no
    // constant expression stops the build.
    static constexpr ItemType kTypes[] = {
        itemType<S_chair>(),
        itemType<S_chocolate_falls>(),
        itemType<S_cloumn>(),
        itemType<S_drink_button>(),
        itemType<S_drink_machine>(),
        itemType<S_ice_cream>(),
        itemType<S_ice_machine>(),
        itemType<S_ice_machine_door>(),
        itemType<S_bathroom_sink>(),
        itemType<S_bathswitch>(),
        itemType<S_bathtub>(),
        itemType<S_lamp_toilet>(),
        itemType<S_mirror>(),
        itemType<S_rack>(),
        itemType<S_sill>(),
        itemType<S_tap>(),
        itemType<S_toiletDoor>(),
        itemType<S_bridge>(),
        itemType<S_bridge_area>(),
        itemType<S_dark_grid>(),
        itemType<S_dustbin>("S_dustbin"),
        itemType<S_fence>(),
        itemType<S_security_area>(),
        itemType<S_security_inspection>(),
        itemType<S_streetlight>(),
        itemType<S_ticket_machine>(),
        itemType<S_ticket_machine_screen>(),
        itemType<S_button>(),
        itemType<S_console_desk_left>(),
        itemType<S_console_desk_right>(),
        itemType<S_map_area>("S_map_area"),
        itemType<S_map_area_light>(),
        itemType<S_map_area_target>(),
        itemType<S_octopus>(),
        itemType<S_pull_rope>(),
        itemType<S_screen>(),
        itemType<S_bed>(),
        itemType<S_bedside_table>(),
        itemType<S_cabinet>(),
        itemType<S_cabinet_room>(),
        itemType<S_doorFrame>(),
        itemType<S_dustbin2>("S_dustbin2"),
        itemType<S_lamp_top>(),
        itemType<S_birdStop>(),
        itemType<S_bookshelf_bar>(),
        itemType<S_dining_table>(),
        itemType<S_sound>(),
        itemType<S_spotlights>(),
        itemType<S_sunchair>(),
        itemType<S_sunchair1>(),
        itemType<S_tea_table>(),
        itemType<S_terrace>(),
        itemType<Door>("S_refrigerator_door"),
        itemType<S_chairlift>(),
        itemType<S_coffee_machine>(),
        itemType<S_dining_stove_door>(),
        itemType<S_lamp>("S_lamp1"),
        itemType<S_lamp>(),
        itemType<S_danceRect>(),
        itemType<S_dj_unit>(),
        itemType<S_lamp_wall>(),
        itemType<S_microphonePlace>(),
        itemType<S_observation_deck>(),
        itemType<S_pool>(),
        itemType<S_spray>(),
        itemType<S_telescope>(),
        itemType<S_aquarium>(),
        itemType<S_fish_tank>(),
        itemType<S_land>(),
        itemType<S_liner>(),
        itemType<S_liner2>(),
        itemType<S_linerBg>(),
        itemType<S_rudder>(),
        itemType<S_stair>(),
        itemType<S_switch>(),
    };
    // The array is static, so it lasts until the program ends and a result that points into it
    // stays valid; an ordinary local array would be gone on return. Its length is deduced from the
    // rows and is part of its type, so a row can be added or removed without a count to keep in
    // step. The rows are const, so callers share one table that none of them can alter.
    return kTypes;
}

}  // namespace daytrip::liner
