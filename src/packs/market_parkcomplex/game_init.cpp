/*
 * Describes the pack in one constant, whose game_init creates the globals and seeds the stored
 * numbers. The cast in game() is unchecked, so the game registered under this module name has to
 * be this pack's Game.
 */
#include "packs/market_parkcomplex/game_init.h"

#include "packs/market_parkcomplex/scene/ParkcomplexScene.h"

namespace daytrip::parkcomplex {
namespace {

void DataConfigPark() {
    seedNumber("MARKET_FIRSET_ENTER_SCENE27", 1);
    seedNumber("PARK_FIRST_COCO_STATUS", 0);
    handOverLayout("parkcomplex");
}

std::unique_ptr<kv::GameBase> game_init() {
    auto game = std::make_unique<Game>();
    DataConfigPark();
    return game;
}

constexpr Pack kPack{
    "market_parkcomplex",    "parkcomplex", 27, game_init, makeScene<ParkcomplexScene>, itemTypes,
    "picker/parkcomplex.png"};

}  // namespace

const Pack& pack() {
    return kPack;
}

Game& game() {
    return static_cast<Game&>(gameOf(kPack.module));
}

}  // namespace daytrip::parkcomplex
