/*
 * Dresses another view of the ship, replacing its base's loading, floor outline and voyage sounds
 * and inheriting the rest. The base's loading is not called, so the pictures here are placed
 * straight on this node and not on companion layers. Once loaded, a row of guide lights blinks in
 * an endless cycle. A voyage still starts in the base, which calls back into the sounds below.
 */
#include "packs/market_liner/node/world/S_liner2.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {
namespace {
constexpr int kSlot = 9998;
constexpr Point kHullTiles[] = {{97.8, -32.6},   {1047.6, -33.0}, {2022, -35.9},
                                {2996.5, -33.0}, {3955.7, -44.5}, {4425.9, -44.5}};
constexpr Point kLamps[] = {{789.8, 541.5}, {921.3, 579.5}, {1424.5, 558}, {2340.6, 559.0}};
constexpr Point kShadows[] = {{4648.7, 208.7}, {1037, 368}, {928, 331}};
constexpr Point kGuideLights[] = {{202, 60}, {202, 170}, {202, 280}};
constexpr std::string_view kGuideLit = "liner/2/static/liner/guide/1_1.png";
constexpr std::string_view kGuideDark = "liner/2/static/liner/guide/1_2.png";
constexpr int kGuideBeats = 5;
constexpr Point kVoyageSoundPoint{2000, 0};

Sprite& fitting(std::string_view name) {
    return D::img(fmt::format("liner/2/static/{}.png", name));
}
}  // namespace

S_liner2::S_liner2(const Params& params) : S_liner(params) {
    // With no `tblIndex` in the row the base has just registered the ship under 9999, and this
    // call changes `_tblIndex` to 9998. An index from the row is simply set twice.
    holdRolesUnder(params["tblIndex"].integer(kSlot));
}

const Polygon& S_liner2::getFloorEdgePos() const {
    Main& layer = mainLayer();
    // The outline is that of the floor now shown, so callers must ask again after a change of
    // floor and not keep the reference.
    return layer._floors.at(layer._nowIndex)->getFloorEdgePos();
}

void S_liner2::loadOther() {
    // Dividing by the scale makes the ship as wide as the root node's `myWidth` once it is drawn
    // at MARKET_BG_SCALE2.
    contentSize({MivoTool::rootNode().myWidth / MARKET_BG_SCALE2, 800});
    loadLiner();
}

void S_liner2::loadLiner() {
    fitting("liner/railing").to(*this, -790).p(1211.9, 113.7);
    for (int number = 1; Point corner : kHullTiles) {
        fitting(fmt::format("liner/{}", number++)).to(*this, -9999).anchor(0, 0).p(corner);
    }
    fitting("umbrella").to(*this, -9998).anchor(kFoot).p(1010.3, 275.9);
    loadLamps();
    loadObservationDeck();
    loadDoor();
    loadShadow();
    fitting("liner/mask").to(*this, 0).p(4610.3, 310).scale(2).opacity(100);
    Tool::createParticle("nemi_guangdian", *this).z(500).p(4650, 400);
}

void S_liner2::loadLamps() {
    for (int number = 1; Point middle : kLamps) {
        const double depth = number == 1 ? -9998 : -9999;
        fitting(fmt::format("liner/lamp/{}", number++)).to(*this, depth).p(middle);
    }
}

void S_liner2::loadObservationDeck() {
    lightGuide(loadLiftStack(1, {2696.9, 245}, -2530));
    loadLiftStack(2, {2678, 370}, -9999);
    fitting("observation_deck/1").to(*this, -9999).anchor(kFoot).p(2725, 920).scale(1.57);
    fitting("observation_deck/2").to(*this, 0).anchor(kFoot).p(2725, 920).scale(1.57);
}

// `base` is a copy that climbs by the height of each piece: from y 245, pieces 100 and 80 high put
// the three at 245, 345 and 425. The lowest is returned because the guide lights hang on it.
Node& S_liner2::loadLiftStack(int stack, Point base, double depth) {
    const auto stackPiece = [&](int number) -> Node& {
        Sprite& piece = fitting(fmt::format("observation_deck/front/{}_{}", stack, number));
        piece.to(*this, depth).anchor(kFoot).p(base);
        base.y += piece.ch();
        return piece;
    };
    Node& lowest = stackPiece(1);
    stackPiece(2);
    stackPiece(3);
    return lowest;
}

// One light comes on with each of the first three beats; on the last beat all go out.
void S_liner2::lightGuide(Node& panel) {
    // The steps run after this method has returned, so each captures its own copy of this list.
    std::vector<Ref<Node>> lights;
    for (Point at : kGuideLights) {
        lights.emplace_back(D::img(kGuideDark).to(panel).p(at).scale(0.97));
    }
    Steps beats;
    for (int beat = 1; beat <= kGuideBeats; ++beat) {
        // Beat 4 still shows three lights, as there are no more to lit, and beat 5 gives 5 % 5 =
        // 0, which darkens them all. A round lasts 5 times 0.2, or 1 second.
        beats.push_back(fn([lights, lit = beat % kGuideBeats] {
            for (int number = 1; const auto& light : lights) {
                light->display(number++ <= lit ? kGuideLit : kGuideDark);
            }
        }));
        beats.push_back(delay(0.2));
    }
    cycle(std::move(beats));
}

void S_liner2::loadDoor() {
    fitting("liner/door/1").to(*this, -2159).p(2922.4, 423.7);
    fitting("toilet_door/1").to(*this, -1323).anchor(kFoot).p(4170.6, 132.3);
}

void S_liner2::loadShadow() {
    for (int number = 1; Point middle : kShadows) {
        fitting(fmt::format("liner/shadow/{}", number++)).to(*this, -9998).p(middle);
    }
}

// startMove reaches this override in place of the base's sounds, so no setting-off sound is
// played. Sea and engine are both placed at x 2000.
void S_liner2::startMoveEffect() {
    _seaEfffect = soundEffect::playEffectsfx(kSeaSound);
    Tool::setEffect(_seaEfffect, kVoyageSoundPoint);
    _linerEfffect = soundEffect::playEffectsfx(kEngineSound);
    Tool::setEffect(_linerEfffect, kVoyageSoundPoint);
}

}  // namespace daytrip::liner
