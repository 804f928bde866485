/*
 * Builds the park's backdrop under `_bg` and sorts its pieces by time of day. What belongs to one
 * time goes into `_dayBgNode`, `_duskBgNode` or `_nightBgNode`, and TimeOfDay.cpp fades these
 * lists as wholes. Dusk and night pieces start hidden at opacity 0, while the plain ground is in
 * no list and keeps its look. The sky is one box that blends its own colours, and the falling
 * leaves come from a repeating action on the layer.
 */
#include "packs/market_mermaidpark/layer/MainLayer.h"

#include "engine/render/DrawList.h"
#include "host/Kit.h"

namespace daytrip::mermaidpark {
namespace {

constexpr double kSkyZ = -10002;
constexpr double kCloudZ = -10001;
constexpr double kDistantZ = -10005;
constexpr double kLandZ = -9999;
constexpr Point kMiddle{0.5, 0.5};

constexpr Color kDaySky{211, 251, 255};
constexpr Color kDuskSky{255, 222, 123};
constexpr Color kNightSky{57, 69, 127};

constexpr Point kDistantViews[] = {{705.2, 509.8}, {1323.8, 535.4}, {2068.2, 509}, {3789.2, 467.8}};
constexpr Point kTrees[] = {{867.4, 429.6}, {4625.4, 272.6}, {5603.4, 272.6}};
constexpr double kSecondTreeScale = 1.46533203125;
constexpr std::pair<int, Point> kShrubs[] = {
    {1, {1086, 400.8}}, {2, {2287.4, 409.6}}, {2, {3177.4, 417.6}}};
constexpr Point kGroundPieces[] = {
    {955.1, 295.9}, {2150, 405}, {2152, 195}, {3622, 125}, {3752, 310}};
constexpr double kHedgeStarts[] = {598.3, 1167, 1340, 2340, 2900, 3460, 4020, 4580, 4950};
constexpr double kHedgeY = 418.5;
constexpr double kHorizon = 418;

Size skySize() {
    return {V::w() * 10, 720};
}

// Blends channel by channel: share 0 gives `under`, share 1 gives `over`. The day sky under a
// half-faded dusk comes to {233, 237, 189}, as green 236.5 rounds up.
Color mix(Color under, Color over, double share) {
    const auto channel = [share](double from, double to) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share)));
    };
    return {channel(under.r, over.r), channel(under.g, over.g), channel(under.b, over.b)};
}

/// The day sky with the skies that fade in over it. Three fills would be much of a frame's work, so
/// it paints once, in the colour that they add up to, and leaves out what the lawn hides.
class Sky final : public ColorBox {
public:
    explicit Sky(Color color) : ColorBox(skySize(), color) { anchor(0, 0); }

    /// A further sky, to be shown and faded like any node.
    Node& addVeil(Color tint) {
        // The veil becomes a sibling of the sky, so the sky must have its parent before this is
        // called. `draw` reads the veil's colour and opacity afresh, so fading the node is enough
        // to change the sky.
        Sprite& veil = make<Sprite>().to(*getParent(), z()).anchor(0, 0).contentSize(skySize());
        return *_veils.emplace_back(veil.color(tint));
    }

private:
    void draw(DrawList& list, const Affine& toScreen, double alpha) override {
        Color seen = color();
        // Veils are laid on in the order they were added, so the night covers the dusk. A hidden
        // one counts as share 0, whatever its opacity.
        for (const Ref<Sprite>& veil : _veils) {
            seen = mix(seen, veil->color(), veil->isVisible() ? veil->opacity() / 255 : 0);
        }
        list.fill({0, kHorizon, cw(), ch() - kHorizon}, toScreen, Pixel::of(seen, alpha));
    }

    std::vector<Ref<Sprite>> _veils;
};

// Both are needed: the later fades call show() first and then rise from 0, so the node does not
// flash up at full strength.
Node& unseen(Node& node) {
    return node.hide().opacity(0);
}

}  // namespace

Sprite& Main::scenery(std::string_view name, Point position, double z) {
    return D::img(fmt::format("park/background/{}.png", name)).to(*_bg, z).p(position);
}

// Runs `makeCopy` three times, so it must build a new sprite on each call and have no other
// lasting effect. Only the day copy starts visible.
void Main::loadTinted(const Tints& tints, const std::function<Sprite&()>& makeCopy) {
    _dayBgNode.emplace_back(makeCopy().color(tints.day));
    _duskBgNode.emplace_back(unseen(makeCopy().color(tints.dusk)));
    _nightBgNode.emplace_back(unseen(makeCopy().color(tints.night)));
}

// The day picture is not put in `_dayBgNode`, so it stays shown at night and the night copy fades
// in over it. Both get the same place and anchor so that they line up.
std::array<Sprite*, 2> Main::loadPlant(std::string_view kind, int number, Point position,
                                       Point anchor) {
    Sprite& day = scenery(fmt::format("{}/{}", kind, number), position, kLandZ).anchor(anchor);
    Sprite& night = scenery(fmt::format("{}/n_{}", kind, number), position, kLandZ).anchor(anchor);
    _nightBgNode.emplace_back(unseen(night));
    return {&day, &night};
}

void Main::loadSky() {
    Sky& sky = make<Sky>(kDaySky);
    sky.to(*_bg, kSkyZ);
    _duskBgNode.emplace_back(unseen(sky.addVeil(kDuskSky)));
    _nightBgNode.emplace_back(unseen(sky.addVeil(kNightSky)));
    for (int i = 0; i < 10; ++i) {
        _nightBgNode.emplace_back(unseen(scenery("star", {850 * i, 120}, kSkyZ).anchor(0, 0)));
    }
    _duskMask = unseen(Tool::loadMask(skySize(), kDuskSky, 0).to(*_bg, -10));
}

void Main::loadCloud() {
    for (int i = 0; i < 6; ++i) {
        loadTinted({{238, 253, 255}, {255, 209, 93}, {50, 60, 109}}, [this, i]() -> Sprite& {
            return scenery("cloud/1", {1033 * i, 220}, kCloudZ)
                .anchor(0, 0)
                .scale(1.01)
                .flipX(i % 2 == 1);
        });
    }
}

void Main::loadDistantView() {
    for (int i = 0; const Point place : kDistantViews) {
        // The number is raised here, once for each place, and not in the lambda, which runs three
        // times and would give each tint another picture.
        const std::string name = fmt::format("distant/{}", ++i);
        loadTinted({{186, 235, 240}, {248, 163, 74}, {17, 58, 103}},
                   [&]() -> Sprite& { return scenery(name, place, kDistantZ).scale(1.2); });
    }
}

void Main::loadBgModule() {
    for (int i = 1; i <= 9; ++i) {
        scenery(fmt::format("grassland{}", i % 2), {310.3 + 630 * (i - 1), 160.5}, kLandZ);
    }
    loadTree();
    loadShrub();
    loadLand();
    loadGlass();
    littleFlow();
}

void Main::loadTree() {
    for (int i = 0; const Point place : kTrees) {
        for (Sprite* tree : loadPlant("tree", ++i, place, kFoot)) {
            // `i` was raised in the call above, so 2 means the second tree. Its day and night
            // pictures are scaled alike.
            tree->scale(i == 2 ? kSecondTreeScale : 1);
        }
    }
}

void Main::loadShrub() {
    for (const auto& [number, place] : kShrubs) {
        // Index 1 is the night copy; the day picture keeps its height.
        loadPlant("shrub", number, place, kFoot)[1]->scaleY(1.002);
    }
}

void Main::loadLand() {
    for (int i = 0; const Point place : kGroundPieces) {
        scenery(std::to_string(++i), place, kLandZ);
    }
}

void Main::loadGlass() {
    loadPlant("grass", 1, {2340, kHedgeY}, kMiddle);
    // Each start gives two pieces, 253 apart: 598.3 puts them at 851.3 and 1104.3.
    for (const double x : kHedgeStarts) {
        loadPlant("grass", 2, {x + 253, kHedgeY}, kMiddle);
        loadPlant("grass", 3, {x + 506, kHedgeY}, kMiddle);
    }
    loadPlant("grass", 4, {2028, kHedgeY}, kMiddle)[1]->px(2029);
    loadPlant("grass", 5, {5660, 248.5}, kMiddle);
}

void Main::littleFlow() {
    const auto spawn = [this] {
        for (int left = RD::number(1, 3); left > 0; --left) {
            // The start is chosen in screen terms, just above the top edge, and then converted, so
            // leaves fall into the present view however far the park is scrolled.
            const Point start{N::random(-20, V::w()), N::random(V::h(), V::h() + 20)};
            flowAction(
                D::img("common/leaf1.png").to(*_bg, 10000).p(_bg->convertToNodeSpace(start)));
        }
    };
    cycle({fn(spawn), delay(0.5)});
}

void Main::flowAction(Node& node) {
    // Dividing by 10.0 keeps the tenths: 35 gives a fall of 3.5 seconds.
    const double seconds = RD::number(20, 60) / 10.0;
    const Point drift{RD::number(-700, 0), RD::number(-400, -(V::h() + 200))};
    // The drift, the turn and the fade share one length, so the leaf has just vanished when it is
    // removed. Without the removal, leaves would pile up under `_bg`.
    node.opacity(50).line({
        fadeTo(0.12, 255),
        together(
            {moveBy(seconds, drift), rotateBy(seconds, RD::number(-180, 180)), fadeTo(seconds, 0)}),
        removeSelf(),
    });
}

}  // namespace daytrip::mermaidpark
