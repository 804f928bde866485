/*
 * Describes the pack to the host in one constant: its names, number, start function, scene factory
 * and item table. game_init creates the globals and seeds the stored data.
 */
#include "packs/market_parkadven/game_init.h"

#include "packs/market_parkadven/scene/ParkadvenScene.h"

namespace daytrip::parkadven {
namespace {

void DataConfigParkadven() {
    seedNumber("MARKET_FIRSET_ENTER_SCENE27", 1);
    handOverLayout("parkadven");
}

std::unique_ptr<kv::GameBase> game_init() {
    auto game = std::make_unique<Game>();
    DataConfigParkadven();
    return game;
}

// The 28 equals the _sceneId that Main sets.
constexpr Pack kPack{
    "market_parkadven", "parkadven",           28, game_init, makeScene<ParkadvenScene>,
    itemTypes,          "picker/parkadven.png"};

}  // namespace

const Pack& pack() {
    return kPack;
}

Game& game() {
    // The unchecked cast holds because game_init creates a Game for this pack.
    return static_cast<Game&>(gameOf(kPack.module));
}

}  // namespace daytrip::parkadven
