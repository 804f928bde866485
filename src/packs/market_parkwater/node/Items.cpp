/*
 * Gathers the placeable item classes of the water park in one table, which the pack record in
 * `game_init.cpp` hands on through `itemTypes`. The sun and the moon are shared classes from the
 * common folder; the others belong to this pack. A new class needs both its header and an entry
 * here. The movable rewards of the fishing machine, such as `D_ball`, are not in this table.
 */
#include "packs/common/S_moon.h"
#include "packs/common/S_sun.h"
#include "packs/market_parkwater/game_init.h"
#include "packs/market_parkwater/node/S_chair.h"
#include "packs/market_parkwater/node/S_dustbin.h"
#include "packs/market_parkwater/node/S_fishing_machine.h"
#include "packs/market_parkwater/node/bath/S_bathroom.h"
#include "packs/market_parkwater/node/bath/S_curtain.h"
#include "packs/market_parkwater/node/bath/S_curtain2.h"
#include "packs/market_parkwater/node/bath/S_fittingroom.h"
#include "packs/market_parkwater/node/bath/S_shelf.h"
#include "packs/market_parkwater/node/bath/S_shelf2.h"
#include "packs/market_parkwater/node/bath/S_shower.h"
#include "packs/market_parkwater/node/bath/S_showerroom.h"
#include "packs/market_parkwater/node/cablecar/S_cable_car.h"
#include "packs/market_parkwater/node/cablecar/S_cable_car_door.h"
#include "packs/market_parkwater/node/cablecar/S_cable_car_stair.h"
#include "packs/market_parkwater/node/pool/S_divingboard.h"
#include "packs/market_parkwater/node/pool/S_divingplatform.h"
#include "packs/market_parkwater/node/pool/S_slide.h"
#include "packs/market_parkwater/node/pool/S_swimmingpool.h"
#include "packs/market_parkwater/node/pool/S_wavespool.h"
#include "packs/market_parkwater/node/pool/S_wavespool_ctr.h"
#include "packs/market_parkwater/node/shop/S_cabinet.h"
#include "packs/market_parkwater/node/shop/S_drinksshop.h"
#include "packs/market_parkwater/node/shop/S_soundBox.h"
#include "packs/market_parkwater/node/sprinkler/S_octopus_sprinkler.h"
#include "packs/market_parkwater/node/sprinkler/S_octopus_sprinkler_btn.h"
#include "packs/market_parkwater/node/sprinkler/S_sprinkler.h"

namespace daytrip::parkwater {

// The table has static storage, so a result that merely views it stays valid after the call. Being
// `constexpr`, it is ready before any code runs and does not depend on the order in which other
// globals are set up; in return, `itemType` has to work in a constant expression for every class
// listed.
ItemTypes itemTypes() {
    static constexpr ItemType kTypes[] = {
        itemType<S_sun>(),
        itemType<S_moon>(),
        itemType<S_bathroom>(),
        itemType<S_cabinet>(),
        itemType<S_chair>(),
        itemType<S_curtain>(),
        itemType<S_curtain2>(),
        itemType<S_divingboard>(),
        itemType<S_divingplatform>(),
        itemType<S_drinksshop>(),
        itemType<S_dustbin>(),
        itemType<S_fishing_machine>(),
        itemType<S_fittingroom>(),
        itemType<S_octopus_sprinkler>(),
        itemType<S_octopus_sprinkler_btn>(),
        itemType<S_shelf>(),
        itemType<S_shelf2>(),
        itemType<S_shower>(),
        itemType<S_showerroom>(),
        itemType<S_slide>(),
        itemType<S_soundBox>(),
        itemType<S_sprinkler>(),
        itemType<S_swimmingpool>(),
        itemType<S_wavespool>(),
        itemType<S_wavespool_ctr>(),
        itemType<S_cable_car>(),
        itemType<S_cable_car_door>(),
        itemType<S_cable_car_stair>(),
    };
    return kTypes;
}

}  // namespace daytrip::parkwater
