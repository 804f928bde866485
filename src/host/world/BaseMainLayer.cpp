/*
 * Carries a place from building to play: the layer registers itself with the director, sets up the
 * world root, and leaves roles and items to `Population` and scrolling to `Scroller`. It needs a
 * running scene from the constructor on. The world root has to exist before anything asks for the
 * floor node, and the saved data is read before the layout is built. When the entering transition
 * ends, play starts behind the white cover, which then fades.
 */
#include "host/world/BaseMainLayer.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "host/shell/Director.h"
#include "host/shell/Host.h"
#include "host/util/Display.h"
#include "host/util/Globals.h"
#include "host/util/Sound.h"
#include "host/util/Tool.h"
#include "host/world/MivoTool.h"
#include "host/world/Population.h"
#include "host/world/Scroller.h"

namespace daytrip {
namespace {
constexpr double kCoverZ = 9990000;
constexpr double kCoverSeconds = 0.3;
constexpr double kRevealSeconds = 0.2;
}  // namespace

BaseMainLayer::BaseMainLayer()
    : _sceneName(getScene().name),
      _population(std::make_unique<Population>(*this)),
      _scroller(std::make_unique<Scroller>(*this)) {
    Host::current().director().mainLayer = this;
    bindTouch();
}

BaseMainLayer::~BaseMainLayer() {
    // Another layer may have registered since; its entry must not be cleared by this one's end.
    if (BaseMainLayer*& running = Host::current().director().mainLayer; running == this) {
        running = nullptr;
    }
}

Scene& BaseMainLayer::getScene() const {
    Scene* scene = D::getRunningScene();
    if (!scene) {
        throw Error("a main layer needs a running scene");
    }
    return *scene;
}

Node& BaseMainLayer::loadEmptyNode() {
    _emptyNode = U::loadNode(V::fullSize()).to(*this);
    return *_emptyNode;
}

WorldRoot& BaseMainLayer::loadWorldRoot(Node& parent, double width) {
    auto& root = make<WorldRoot>();
    // `_bg` and `minX` must be set before `getDefaultBgX` is called below, or the stored x would
    // not be held within this root's limits. A world 2560 wide on a screen of 1280 gets a `minX`
    // of -1280, so a stored -1500 becomes -1280.
    _bg = root;
    root.to(parent).scale(MARKET_BG_SCALE2);
    root.myWidth = std::floor(width * MARKET_BG_SCALE2);
    root.minX = V::w() - root.myWidth;
    root.p(getDefaultBgX(), 0);
    MivoTool::init(root, *this);
    return root;
}

double BaseMainLayer::getDefaultBgX() const {
    const double x = getScene()._nowBgPoint.x;
    // Should the limits cross, `minX` wins. Before there is a root, the stored x is returned
    // unlimited.
    return _bg ? std::max(std::min(x, _bg->maxX), _bg->minX) : x;
}

void BaseMainLayer::initData() {
    _isFirstEnter = _population->prepare();
}

void BaseMainLayer::loadUI() {
    _population->buildLayout();
}

void BaseMainLayer::roleDefaultPlace() {
    _population->welcomeCast();
}

void BaseMainLayer::loadWhiteCover() {
    // A child of the scene, not of this layer, so it stays put when the world moves.
    _mask = U::loadNodeMask({V::fullSize(), kWhite}).to(getScene(), kCoverZ).p(V::w_2(), V::h_2());
}

void BaseMainLayer::onEnterTransitionFinish() {
    // A pack may have made the cover earlier, while building; a second one is not laid over it.
    if (!_mask) {
        loadWhiteCover();
    }
    // `gameStart` runs while the cover is still opaque, so what it changes is not seen happening.
    // It is a step on the cover: removing the cover or stopping its actions before then would keep
    // play from starting.
    _mask->line({delay(kCoverSeconds), fn([this] {
                     test();
                     gameStart();
                 }),
                 fadeOut(kRevealSeconds), removeSelf()});
}

void BaseMainLayer::gameStart() {
    // An override has to call this one too, or `_hasStarted` stays false.
    _hasStarted = true;
}

void BaseMainLayer::onExitTransitionStart() {
    sound::stopMultipleMusic();
}

const Polygon& BaseMainLayer::getFloorEdgePos(const Node*) {
    return _poly;
}

Node& BaseMainLayer::getFloorNode(const Node*) {
    return *_bg;
}

void BaseMainLayer::toNight() {
    // An override that adds a look must still call this, or the time of day is not stored.
    storeDayOrNight(1);
}

void BaseMainLayer::toDay() {
    storeDayOrNight(0);
}

bool BaseMainLayer::onTouchBegan(const Touch& touch) {
    touchSuperRootNodeBegin(touch);
    return true;
}

void BaseMainLayer::touchSuperRootNodeBegin(const Touch& touch) {
    _scroller->begin(touch);
}

void BaseMainLayer::touchSuperRootNodeMove(const Touch& touch) {
    _scroller->move(touch);
}

void BaseMainLayer::touchSuperRootNodeEnd(const Touch& touch) {
    _scroller->end(touch);
}

void BaseMainLayer::recordUiConfig() {
    Host::current().saveSoon();
}

void BaseMainLayer::lightAction(Node& light) {
    // One round takes 1.6 s: down to an opacity of 90, then back to full.
    light.cycle({easing(Ease::SineInOut, fadeTo(0.8, 90)), easing(Ease::SineInOut, fadeIn(0.8))});
}

Item* BaseMainLayer::findNamed(std::string_view name) const {
    const auto found = _named.find(name);
    // A null result passes through the cast in `named`, which also gives null for an item of
    // another type.
    return found == _named.end() ? nullptr : found->second.get();
}

}  // namespace daytrip
