/*
 * Runs the machine as a two-state cycle: turnOn starts the popping, shaking, sound, lamps and a
 * timer, and turnOff ends them, sends the food to rest spots and opens the drawer. `_popcorns` is
 * the shared list of contents: createPopcorn, keep and initData add to it, nodeTouchBegan takes a
 * thing out, and the drawer slides what is left. Its references can outlive their nodes, so they
 * are purged or tested before use. `_canTouch` locks machine and drawer from turnOff until the
 * drawer has slid open.
 */
#include "packs/market_parkadven/node/shop/S_popcorn_machine.h"

#include <algorithm>

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/shop/S_popcorn_drawer.h"

namespace daytrip::parkadven {
namespace {

constexpr int kPopcornTag = 133;
// Matches the 30 entries of kRestSpots, so a full load of popcorn has a spot each.
constexpr std::size_t kMostPopcorns = 30;
constexpr double kBatchSeconds = 0.5;
constexpr SoundId kRunningSound{26116009};
constexpr SoundId kPopSound{26121047};

constexpr double kLeftWall = 20;
constexpr double kRightWall = 135;
constexpr double kBottomWall = 55;
constexpr double kTopWall = 115;
/// With the drawer closed.
constexpr Point kRestSpots[] = {
    {72.41, 37.84},  {28.17, 40.69},  {93.25, 42.38}, {52.03, 42.51},  {111.34, 44.31},
    {110.18, 45.39}, {73.36, 49.11},  {58.21, 52.76}, {36.03, 53.16},  {84.58, 56.19},
    {95.43, 57.14},  {123.53, 57.21}, {50.42, 58.49}, {111.59, 60.36}, {45.28, 61.37},
    {71.89, 61.88},  {118.45, 62.29}, {81.49, 62.73}, {68.36, 63.12},  {130.74, 67.54},
    {55.49, 71.19},  {101.24, 72.18}, {71.56, 73.46}, {118.65, 74.41}, {62.06, 76.26},
    {79.66, 77.21},  {109.4, 77.52},  {86.78, 78.48}, {92.19, 78.49},  {100.7, 78.94}};

struct Lamp {
    Point position;
    double z;
    int group;
};
// The groups run on as 1, 2, 3 from the upper row into the lower, and must stay within the
// tagCount of loadLamps. z 3000 lies in front of the front picture at 2000, z 20 behind the box at
// 100.
constexpr Lamp kLamps[] = {{{10.9, 40.5}, 3000, 1},  {{35.6, 40.5}, 3000, 2},
                           {{59.7, 40.5}, 3000, 3},  {{85, 40.5}, 3000, 1},
                           {{110.2, 40.5}, 3000, 2}, {{11.3, 5.5}, 20, 3},
                           {{34.9, 5.5}, 20, 1},     {{59.6, 5.5}, 20, 2},
                           {{83.9, 5.5}, 20, 3},     {{108.8, 5.5}, 20, 1}};

std::string partPath(std::string_view name) {
    return fmt::format("parkadven/static/shop/popcorn/{}.png", name);
}

bool isPopcorn(const Ref<Movable>& node) {
    return node && node->_myInfo->node == "D_food" && node->_tag == kPopcornTag;
}

/// The picture is saved, so that a popcorn that has been taken out keeps it.
void showRestPicture(DynamicNode& popcorn) {
    const std::string path = fmt::format("common/food/{}/133_11.png", popcorn._typeId);
    popcorn.display(path);
    popcorn.saveParam("imgName", path);
}

S_popcorn_drawer& drawer() {
    return *mainLayer()._popcornDrawer;
}

}  // namespace

S_popcorn_machine::S_popcorn_machine(const Params& params) : StaticNode(params) {
    _categoryName = "s_popcorn_machine";
    _imgName = partPath("base");
    _status = Stopped;
}

void S_popcorn_machine::onRender() {
    StaticNode::onRender();
    mainLayer()._popcornMachine = this;
}

void S_popcorn_machine::loadOther() {
    contentSize({cw(), 180});
    D::img(partPath("box")).to(*this, 100).p(77, 116.4);
    Node& bombMaster = D::img(partPath("bombmaster")).to(*this, 499).p(74.8, 105.7);
    Node& bombFront = D::img(partPath("bombfront")).to(*this, 500).p(74.8, 73);
    D::img(partPath("boxfront")).to(*this, 999).p(77, 95.5);
    D::img(partPath("boxfront1")).to(*this, 2000).p(77, 94.2);
    D::img(partPath("shadow")).to(*this, -20).p(82.5, 23);
    // bombMaster and bombFront are children of the machine, so their own shake adds to its shake.
    _shakers = {{this, point()}, {bombMaster, bombMaster.point()}, {bombFront, bombFront.point()}};
    loadLamps();
}

void S_popcorn_machine::loadLamps() {
    _marquee = {.imgPath = "parkadven/static/shop/popcorn/lamp/",
                .offImg = partPath("lamp/1"),
                .tagCount = 3,
                .speed = 0.8};
    for (const Lamp& lamp : kLamps) {
        _marquee.nodeTab.push_back(
            {D::img(_marquee.offImg).to(*this, lamp.z).p(lamp.position), lamp.group});
    }
}

void S_popcorn_machine::initData() {
    for (Movable* node : heldItems()) {
        _popcorns.emplace_back(node);
    }
    changePopcornsTouch(drawer().isOpen());
    popcornReturnBack();
}

void S_popcorn_machine::onTouchBegan2(const Touch& touch) {
    if (!_canTouch) {
        return;
    }
    // Low on a closed, idle machine is the drawer's strip; a tap there opens it instead of
    // starting a run.
    if (!isRunning() && !drawer().isOpen() && convertToNodeSpace(touch.point).y < 9) {
        drawer().open();
    } else {
        press();
    }
}

void S_popcorn_machine::press() {
    if (drawer().isOpen()) {
        drawer().close();
    } else {
        isRunning() ? turnOff() : turnOn();
    }
}

void S_popcorn_machine::turnOn() {
    if (isRunning() || drawer().isOpen()) {
        return;
    }
    setNodeStatus(Running);
    autoCreatePopcorn();
    changePopcornsTouch(false);
    for (Movable* food : foods()) {
        popcornRandomMove(*food);
    }
    shakeAction();
    playActSound();
    _effectVolum = 1;
    lampTurnOn();
    autoTurnOff();
}

void S_popcorn_machine::autoTurnOff(double time) {
    if (!_autoTurnOff) {
        _autoTurnOff = plan([this] { turnOff(); }, time);
    }
}

void S_popcorn_machine::turnOff() {
    if (!isRunning()) {
        return;
    }
    setNodeStatus(Stopped);
    closeAutoTurnOff();
    stopAutoCreatePopcorn();
    stopShakeAction();
    stopActSound();
    lampTurnOff();
    // Called while the drawer is still closed, so the food settles at the closed spots and slides
    // out with the drawer later.
    popcornReturnBack();
    // Held through the bounce and the slide; the drawer's slide gives it back on arrival.
    changeTouch(false);
    bounce([] { drawer().open(); });
}

void S_popcorn_machine::bounce(std::function<void()> done) {
    actionFn::slowAction(scale(_size), 0.08, 0.5, std::move(done));
}

void S_popcorn_machine::autoCreatePopcorn() {
    const auto batch = [this] {
        const int count = RD::number(2, 4);
        for (int index = 1; index <= count; ++index) {
            createPopcorn(index);
        }
    };
    // The delay comes first, so the first batch pops 0.5 s after the start and a 5 s run has about
    // ten.
    _autoAct = cycle({delay(kBatchSeconds), fn(batch)});
}

// Runs once a batch: the pops sound at 1, 0.9, 0.8 and so on, fading out over a full run, until
// turnOn sets 1 again.
void S_popcorn_machine::cutDownVolum() {
    _effectVolum = std::max(0.0, _effectVolum - 0.1);
}

void S_popcorn_machine::createPopcorn(int index) {
    if (index == 1) {
        sound::playSound(soundEffect::pathOf(kPopSound), false, _effectVolum);
        cutDownVolum();
    }
    const Point start{RD::number(40, 80), 15.2};
    // z falls as y rises, so lower things cover higher ones: 600 - 15.2 = 584.8, between bombfront
    // at 500 and boxfront at 999.
    Movable& popcorn = MivoTool::loadDynamic(
        "D_food", {{"position", start}, {"z", 600 - start.y}, {"tag", kPopcornTag}, {"size", 0.9}},
        *this);
    popcorn._ignoreTouch = true;
    _popcorns.emplace_back(popcorn);
    appearPopcorn(popcorn);
    deletePopcorn();
}

// Only popcorn makes room: what the child has put in stays.
void S_popcorn_machine::deletePopcorn() {
    T::removeGone(_popcorns);
    if (_popcorns.size() > kMostPopcorns) {
        // Finds one for certain, as createPopcorn has just appended a popcorn; the list is oldest
        // first.
        const auto oldest = std::ranges::find_if(_popcorns, isPopcorn);
        MivoTool::removeData(**oldest);
        oldest->remove();
        _popcorns.erase(oldest);
    }
}

void S_popcorn_machine::appearPopcorn(Movable& popcorn) {
    const Point landing = confirmPopcornPos();
    // z changes halfway through the jump, after 0.05 s: a landing at y 65 gives 614 - 65 = 549.
    // The bouncing starts once it has landed.
    popcorn.scale(0.2).opacity(100).line({
        together({
            easing(Ease::SineInOut, jumpTo(0.1, landing, 50)),
            scaleTo(0.1, popcorn._size),
            fadeIn(0.1),
            A::line({delay(0.05), fn([&popcorn, landing] { popcorn.z(614 - landing.y); })}),
        }),
        fn([&popcorn] { popcornRandomMove(popcorn); }),
    });
}

void S_popcorn_machine::popcornRandomMove(Node& node, Wall last) {
    // From Left, Right or Bottom it heads for the opposite side; at the start and after Top the
    // wall is drawn from 1 to 4, Left to Top.
    const Wall wall = last == Left     ? Right
                      : last == Right  ? Left
                      : last == Bottom ? Top
                                       : static_cast<Wall>(RD::number(1, 4));
    // Each arrival calls this again with the wall just reached, so it goes on until
    // stopAllActions. Dividing by 10.0 keeps fractions: 3 gives 0.3 s.
    node.stopAllActions().line({moveTo(RD::number(2, 4) / 10.0, confirmPopcornPos2(wall)),
                                fn([&node, wall] { popcornRandomMove(node, wall); })});
}

Point S_popcorn_machine::confirmPopcornPos() {
    return {RD::number(20, 120), RD::number(60, 70)};
}

Point S_popcorn_machine::confirmPopcornPos2(Wall wall) {
    if (wall == Left || wall == Right) {
        return {wall == Left ? kLeftWall : kRightWall, RD::number(kBottomWall, kTopWall)};
    }
    return {RD::number(15, 120), wall == Bottom ? kBottomWall : kTopWall};
}

Point S_popcorn_machine::confirmPopcornPos3(std::size_t index) {
    // keep has no limit, so places can pass 30: place 31 shares spot 1. With the drawer open, spot
    // 0 moves from (72.41, 37.84) to (43.81, 8.84).
    const Point spot = kRestSpots[index % std::size(kRestSpots)];
    return drawer().isOpen() ? spot + S_popcorn_drawer::kOpenOffset : spot;
}

void S_popcorn_machine::popcornReturnBack() {
    T::removeGone(_popcorns);
    for (std::size_t place = 0; place < _popcorns.size(); ++place) {
        Movable& node = *_popcorns[place];
        if (isPopcorn(node)) {
            showRestPicture(*node.as<DynamicNode>());
        }
        if (node.isCategory("d_food")) {
            // This may cut appearPopcorn short while the popcorn is still small and pale, so size
            // and opacity are set again at the end, before updateNodeData.
            node.stopAllActions().line({
                moveTo(0.2, confirmPopcornPos3(place)),
                delay(0.01),
                fn([&node] {
                    node.scale(node._size).opacity(255);
                    node.updateNodeData();
                }),
            });
        }
    }
}

std::vector<Movable*> S_popcorn_machine::foods() const {
    std::vector<Movable*> found;
    for (const Ref<Movable>& node : _popcorns) {
        if (node && node->isCategory("d_food")) {
            found.push_back(node.get());
        }
    }
    return found;
}

void S_popcorn_machine::changePopcornsTouch(bool canTouch) {
    T::removeGone(_popcorns);
    for (const Ref<Movable>& node : _popcorns) {
        Tool::cascadeSetIgnoreTouch(*node, !canTouch);
        Tool::cascadeSetIgnoreDetect(*node, !canTouch);
    }
}

// Each thing is saved at once where it will arrive, as the drawer's status is.
void S_popcorn_machine::slideContents(const Step& move, Point offset) {
    T::removeGone(_popcorns);
    for (const Ref<Movable>& node : _popcorns) {
        MivoTool::saveData(*node, node->point() + offset, this);
        node->runAction(move);
    }
}

void S_popcorn_machine::keep(Movable& node, Point pos) {
    node.placeNode(*this, {.pos = pos, .z = 600 - pos.y});
    _popcorns.emplace_back(node);
}

void S_popcorn_machine::nodeTouchBegan(Movable& node) {
    // A thing picked up leaves the list, so the machine no longer slides or settles it; keep adds
    // it again if it is dropped back in.
    T::removeOrder(_popcorns, &node);
}

void S_popcorn_machine::shakeAction() {
    for (Shaker& shaker : _shakers) {
        // The moves cancel out, 1 - 2 + 1 = 0, but a stop can fall in mid-pass; hence
        // stopShakeAction sets the rest points.
        shaker.shake = shaker.node->cycle(
            {moveBy(0.025, {0, 1}), moveBy(0.05, {0, -2}), moveBy(0.052, {0, 1})});
    }
}

void S_popcorn_machine::stopShakeAction() {
    for (const Shaker& shaker : _shakers) {
        shaker.shake.stop();
        shaker.node->p(shaker.rest);
    }
}

void S_popcorn_machine::playActSound() {
    // Ends an earlier sound first, since `_actSound` can hold just one.
    stopActSound();
    _actSound = soundEffect::playEffectsfx(kRunningSound);
    Tool::setEffect(_actSound, MivoTool::rootNode().convertToNodeSpace(worldpoint()), V::w_2(),
                    V::w_2() + 100);
    MivoTool::startSetSoundArea();
}

}  // namespace daytrip::parkadven
