/*
 * Describes the seaside pack in one constant record that pack() hands out by reference. The record
 * holds game_init as a function, so the starting values are seeded only when that function is
 * called.
 */
#include "packs/market_seaside/game_init.h"

#include "packs/market_seaside/scene/SeasideScene.h"

namespace daytrip::seaside {
namespace {

void DataConfigSeaside() {
    seedNumber("MARKET_FIRSET_ENTER_SCENE31", 1);
    seedNumber("SEASIDE_PHOTO_NUM", 1);
    handOverLayout("seaside");
}

std::unique_ptr<kv::GameBase> game_init() {
    auto game = std::make_unique<kv::GameBase>();
    DataConfigSeaside();
    return game;
}

// The 31 is the number that Main stores as _sceneId, so change both together.
constexpr Pack kPack{"market_seaside", "seaside",           31, game_init, makeScene<SeasideScene>,
                     itemTypes,        "picker/seaside.png"};

}  // namespace

const Pack& pack() {
    return kPack;
}

}  // namespace daytrip::seaside
