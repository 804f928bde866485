/*
 * Describes the liner pack to the host and fills its globals: the saved moving state, and a
 * weather spell that starts now and lasts 30 to 90.
 */
#include "packs/market_liner/game_init.h"

#include "host/store/ST.h"
#include "host/util/Chance.h"
#include "host/util/Globals.h"
#include "packs/market_liner/scene/LinerScene.h"

namespace daytrip::liner {
namespace {

void DataConfigLiner(Game& game) {
    game.LINER_IS_MOVE = ST::getBool("LINER_IS_MOVE");
    game.LINER_WEATHER_TYPE_START_TIME = std::floor(gameTime());
    game.LINER_WEATHER_TYPE_DURATION = RD::number(30, 90);
}

std::unique_ptr<kv::GameBase> game_init() {
    auto game = std::make_unique<Game>();
    DataConfigLiner(*game);
    return game;
}

constexpr Pack kPack{"market_liner",     "liner", 44, game_init, makeScene<LinerScene>, itemTypes,
                     "picker/liner.png", 2};

}  // namespace

const Pack& pack() {
    return kPack;
}

Game& game() {
    // The cast is unchecked and relies on this module's globals being the `Game` that `game_init`
    // made.
    return static_cast<Game&>(gameOf(kPack.module));
}

}  // namespace daytrip::liner
