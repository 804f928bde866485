/*
 * Makes a plant that sways without end, and adds a squash, a rustle and, for shrubs, flying leaves
 * when it is tapped. What is dropped on it goes to the floor.
 */
#include "packs/market_mermaidpark/node/decor/S_grass1.h"

#include "host/Kit.h"

namespace daytrip::mermaidpark {
namespace {

constexpr int kRustleBase = 26109030;
constexpr Squash kShake{{1.1, 0.8}, {1, 1.1}};

}  // namespace

S_grass1::S_grass1(const Params& params)
    : StaticNode(params), _typeId(params["typeId"].integerIn(BackShrub, OrangeGrass, FrontShrub)) {
    _categoryName = "s_grass1";
    _tag = params["tag"].integerIn(1, 15, 1);
    _imgName = params["imgName"].text(fmt::format("park/static/botany/{}.png", _tag));
    _ignoreDetect = true;
}

void S_grass1::loadOther() {
    breathe();
    const std::string path =
        fmt::format("select/4/static/green/plant/1/{}_{}_n.png", _typeId, _tag);
    // Grass types, or shrubs without a night file, leave `_nightNode` empty, and the night calls
    // then do nothing.
    if (isLeafy() && IO::exists(path)) {
        _nightNode = D::img(path).to(*this).anchor(kFoot).p(cw() / 2, 0).opacity(0).hide();
    }
}

void S_grass1::breathe() {
    // Each lean takes 1 to 2 seconds, drawn once for each plant, so neighbours seldom sway in
    // step.
    cycle({skewTo(RD::number(10, 20) / 10.0, 1, 0), skewTo(RD::number(10, 20) / 10.0, -1, 0)});
}

void S_grass1::onTouchBegan2(const Touch& touch) {
    if (tapSquash(kShake, {kRustleBase + N::random(4, 6)}) && isLeafy()) {
        // The leaves belong to the main layer, so the plant's sway and squash do not bend them.
        Tool::createParticle("caoduilz", mainLayer()).p(touch.point);
    }
}

bool S_grass1::staticJudgeNode(Movable& node) {
    node.placeFloor(MivoTool::getFloorPoint(node));
    return true;
}

}  // namespace daytrip::mermaidpark
