/*
 * Describes the water park to the host in one constant record, whose start function hands over the
 * layout once the game object exists.
 */
#include "packs/market_parkwater/game_init.h"

#include "packs/market_parkwater/scene/ParkwaterScene.h"

namespace daytrip::parkwater {
namespace {

void DataConfigParkwater() {
    handOverLayout("parkwater");
}

std::unique_ptr<kv::GameBase> game_init() {
    auto game = std::make_unique<kv::GameBase>();
    DataConfigParkwater();
    return game;
}

// The 29 is also the `_sceneId` that `Main` sets.
constexpr Pack kPack{
    "market_parkwater", "parkwater",           29, game_init, makeScene<ParkwaterScene>,
    itemTypes,          "picker/parkwater.png"};

}  // namespace

const Pack& pack() {
    return kPack;
}

}  // namespace daytrip::parkwater
