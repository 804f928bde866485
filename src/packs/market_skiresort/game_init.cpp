/*
 * Describes the ski resort as a Pack, whose start function hands over the layout and installs the
 * resort's rules.
 */
#include "packs/market_skiresort/game_init.h"

#include "host/world/MivoTool.h"
#include "packs/market_skiresort/SkiRules.h"
#include "packs/market_skiresort/scene/SkiresortScene.h"

namespace daytrip::skiresort {
namespace {

void DataConfigSkiresort() {
    handOverLayout("skiresort");
}

std::unique_ptr<kv::GameBase> game_init() {
    auto game = std::make_unique<kv::GameBase>();
    DataConfigSkiresort();
    // Replaces the rules for the whole world, which is why SkiRules checks the scene before it
    // changes anything.
    MivoTool::replaceRules(std::make_unique<SkiRules>());
    return game;
}

constexpr Pack kPack{
    "market_skiresort", "skiresort",           35, game_init, makeScene<SkiresortScene>,
    itemTypes,          "picker/skiresort.png"};

}  // namespace

const Pack& pack() {
    return kPack;
}

}  // namespace daytrip::skiresort
