/*
 * Describes the park to the host as one constant Pack, with its seeded numbers, state, scene and
 * item types.
 */
#include "packs/market_mermaidpark/game_init.h"

#include "packs/market_mermaidpark/scene/ParkScene.h"

namespace daytrip::mermaidpark {
namespace {

void DataConfigPark() {
    seedNumber("IS_ACTIVE_MOUNTAIN", 1);
    seedNumber("MARKET_FIRSET_ENTER_SCENE8", 1);
    seedNumber("DRAW_BOARD_INDEX", 1);
}

std::unique_ptr<kv::GameBase> game_init() {
    auto game = std::make_unique<Game>();
    DataConfigPark();
    return game;
}

constexpr Pack kPack{"market_mermaidpark", "park", 8, game_init, makeScene<ParkScene>, itemTypes,
                     "picker/park.png"};

}  // namespace

const Pack& pack() {
    return kPack;
}

// The cast holds because game_init makes this pack's state as a Game.
Game& game() {
    return static_cast<Game&>(gameOf(kPack.module));
}

}  // namespace daytrip::mermaidpark
