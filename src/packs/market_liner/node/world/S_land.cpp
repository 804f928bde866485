/*
 * Builds the quay from pictures that hang on several parents at different depths: the tree on the
 * quay itself, the grass on the root node, the bollard and fence on the background, and the wall
 * and water on a companion layer. Those outside the node are handed to the main layer's own list
 * as well. The ship reads `_showNode` through the main layer while it loads, so the quay has to be
 * rendered and loaded before it.
 */
#include "packs/market_liner/node/world/S_land.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/sky/S_bg.h"

namespace daytrip::liner {
namespace {
constexpr int kSlot = 9997;
constexpr Size kSize{2026 / 2.0, 2251 / 2.0};
const Polygon kFloor{{306.92, 67.85},  {304.65, 346.41}, {404.92, 352.03},
                     {454.67, 328.43}, {850, 327.66},    {850, 65.31}};
constexpr std::string_view kDayWater = "liner/1/static/land/sea1.png";
constexpr std::string_view kNightWater = "liner/1/static/land/sea2.png";
constexpr std::string_view kDuskWater = "liner/1/static/land/sea3.png";

void sway(Node& plant) {
    // The quotient lies between 0.6 and 1, drawn anew for each plant, so the tree and the grass
    // need not sway alike.
    actionFn::breathAction2(plant, N::random(120, 200) / 200.0, 0.5);
}

void shaderWave(Sprite& water, double high, double speed, double waveNum, double offY) {
    if (IS_LOW_DEVICE()) {
        return;
    }
    water.setShader("ripple")
        .setProgramFloat("u_high", high)
        .setProgramFloat("u_speed", speed)
        .setProgramFloat("u_waveNum", waveNum)
        .setProgramFloat("u_offY", offY)
        .setProgramFloat("u_opa", water.opacity() / 255);
}

void flowAction(Node& leaf) {
    // Gives 2 to 6 seconds. The leaf drifts right and down for that long while it fades, then
    // removes itself, so shed leaves do not pile up.
    const double seconds = N::random(20, 60) / 10.0;
    leaf.line({
        fadeTo(0.12, 255),
        together({moveBy(seconds, {N::random(150, 250), -N::random(300, 400)}),
                  rotateBy(seconds, N::random(-180, 180)), fadeTo(seconds, 0)}),
        removeSelf(),
    });
}

void littleFlow(Node& tree) {
    if (IS_LOW_DEVICE()) {
        return;
    }
    const auto shed = [tree = ref(tree)] {
        for (int left = N::random(1, 3); left > 0; --left) {
            flowAction(D::img(fmt::format("common/leaf/1/{}.png", N::random(1, 3)))
                           .to(*tree, -1)
                           .p({N::random(tree->cw() / 2, tree->cw() - 30), N::random(100, 200)})
                           .opacity(50));
        }
    };
    // The cycle belongs to a bare child, apart from the sway that runs on the tree itself. One to
    // three leaves fall every 0.8 seconds and live for 6.12 at most, so about 8 batches, or 24
    // leaves, can be in the air at once.
    U::loadNode().to(tree, -27).cycle({fn(shed), delay(0.8)});
}
}  // namespace

S_land::S_land(const Params& params) : BasePlaceNode(params, kSlot) {}

void S_land::onRender() {
    BasePlaceNode::onRender();
    mainLayer()._land = this;
}

const Polygon& S_land::getFloorEdgePos() const {
    return kFloor;
}

void S_land::loadOther() {
    contentSize(kSize);
    loadGrass();
    loadTree();
    loadBridgeMask();
    loadFence();
    loadShowNode();
}

void S_land::loadGrass() {
    Sprite& grass = D::img("liner/1/static/liner/grass/1.png");
    mainLayer().addToLandTb(grass.to(MivoTool::rootNode(), 99).anchor(kFoot).p(80, -140));
    sway(grass);
}

void S_land::loadTree() {
    Sprite& tree = D::img("liner/1/static/land/tree.png").to(*this).p(219, 752);
    sway(tree);
    littleFlow(tree);
}

void S_land::loadBridgeMask() {
    Main& layer = mainLayer();
    Sprite& bollard = D::img("liner/1/static/land/2.png").to(*layer._bg, layer._landMaskZor);
    layer.addToLandTb(bollard.anchor(kFoot).p(462.3, 94.5));
}

void S_land::loadFence() {
    Main& layer = mainLayer();
    const Params params{{"position", Point{380, -80}}, {"z", layer._landMaskZor}};
    Item& fence = MivoTool::loadUI({{"node", "S_fence"}, {"params", params}}, *layer._bg);
    MivoTool::updateNodeData(fence);
    layer.addToLandTb(fence);
}

void S_land::loadShowNode() {
    // This must come first, since the wall and the waters below are hung on `_showNode`.
    _showNode = loadCompanionLayer(mainLayer()._landShowZor);
    mainLayer().addToLandTb(*_showNode);
    D::img("liner/1/static/land/1.png").to(*_showNode, -9999).anchor(0, 0).p(106.1, 0.4);
    loadPortSeaMask();
}

void S_land::loadPortSeaMask() {
    Bg& background = mainLayer().background();
    Sprite& day = loadPortSea(kDayWater);
    // On weak devices the night and dusk pictures are children of the day water, so a single cycle
    // carries all three. Elsewhere each is a water of its own with its own motion and ripple, and
    // night and dusk are registered one by one with the time they belong to.
    if (IS_LOW_DEVICE()) {
        const auto overlay = [&day](std::string_view path) -> Node& {
            return D::img(path).to(day).anchor(kFoot).p(day.cw() / 2, 0);
        };
        background.insertBgNode(day, Overlays{overlay(kNightWater), overlay(kDuskWater)});
    } else {
        background.insertBgNode(loadPortSea(kNightWater), SeaMask{TimeType::Night});
        background.insertBgNode(loadPortSea(kDuskWater), SeaMask{TimeType::Dusk});
    }
}

Sprite& S_land::loadPortSea(std::string_view path) {
    Sprite& water = D::img(path).to(*_showNode).anchor(kFoot).p(865, 8).rotate(6);
    // The two moves cancel out, so every round of 2 seconds ends where it began.
    water.cycle(
        {easing(Ease::SineOut, moveBy(1, {-10, 0})), easing(Ease::SineOut, moveBy(1, {10, 0}))});
    shaderWave(water, 0.02, 5, 6, 0);
    return water;
}

}  // namespace daytrip::liner
