/*
 * Seats roles in a cable car and carries them to another park. A drop goes through
 * `staticJudgeNode`, which rebuilds `_seatTaken` from the present riders, claims the nearest free
 * seat and puts the role inside the clip. A button calls `changeScene`, and the journey then runs
 * by timed actions: centre the car, lift it, slide the park away, cover the screen, and `travel`.
 * There the riders' records are sent ahead under the shared slot, so that the car at the other end
 * holds them and `initData` seats them again.
 */
#include "host/base/S_base_cable_car.h"

#include "engine/files/Files.h"
#include "engine/scene/ClippingNode.h"
#include "host/Kit.h"
#include "host/base/S_base_cable_car_btn.h"
#include "host/base/S_base_cable_car_door.h"
#include "host/shell/Host.h"
#include "host/shell/PackLoader.h"
#include "host/shell/Scene.h"
#include "host/ui/ButtonLayer.h"

namespace daytrip {
namespace {

constexpr SoundId kDeparture{26134005};
/// The role-holder slot of every park's car.
constexpr int kSlot = 200;
constexpr double kSeatY = 85;
constexpr double kRiderZ = 500;
constexpr Point kFrameAt{436, 166.7};
constexpr double kScrollSpeed = 300;
constexpr double kSlide = 2000;

Value SceneConfig() {
    // A file that cannot be read counts as an empty table: no buttons are built.
    return Value::parse(Host::current().files().read("config/travel.json").value_or("[]"));
}

bool isInBuild(std::string_view module) {
    return std::ranges::count(Host::current().packs().all(), module, &Pack::module) > 0;
}

}  // namespace

S_base_cable_car::S_base_cable_car(const Params& params) : StaticNode(params) {
    _categoryName = "s_cable_car";
    _anchor = {0.5, 1};
    _canPlaceRole = true;
    _tblIndex = kSlot;
}

void S_base_cable_car::onRender() {
    StaticNode::onRender();
    loadShadow();
    loadBtnTb();
}

void S_base_cable_car::loadOther() {
    contentSize({500, 600});
    _before = D::img(_prePath + "1.png").to(*this, 999).anchor(kFoot).p(cw() / 2 - 15, 0);
    _after = D::img(_prePath + "2.png").to(*this).p(210.7, 149.2);
    // The inside picture is used a second time as the clip's stencil, so riders show only within
    // its outline. At z 500 they are in front of the inside and behind the front picture at 999.
    _clip = make<ClippingNode>(D::img(_after->imagePath()).p(_after->point())).to(*this, kRiderZ);
    _seatPosTb = {{98.3, 100}, {210, 100}, {315, 100}};
}

void S_base_cable_car::loadShadow() {
    _shadow = D::img(_prePath + "shadow.png").to(*this, -1).p(223.6, 11.9);
}

void S_base_cable_car::loadBtnTb() {
    D::img(_prePath + "frame.png").to(*_before).p(kFrameAt);
    const Value table = SceneConfig();
    for (int tag = 1; const Value& row : table.list()) {
        // Tags count rows from 1 and the buttons go downwards: row 3 sits at y 228.7 - 2 x 62 =
        // 104.7.
        const Params params{{"position", _firstBtnAt + _btnStep * (tag - 1)},
                            {"z", 1001},
                            {"tag", tag},
                            {"isOpen", tag == _tag},
                            {"downloadStatus", isInBuild(row["moduleName"].text()) ? 1 : 0}};
        MivoTool::build<S_base_cable_car_btn>(*this, params, _btnPath);
        ++tag;
    }
}

// Riders

// Those who have just arrived may find riders of an earlier visit in their seats.
void S_base_cable_car::initData() {
    _door = childrenOf<S_base_cable_car_door>().at(0);
    // All seats start free and are claimed one by one, so two riders saved at the same x end up in
    // different seats.
    _seatTaken.assign(_seatPosTb.size(), false);
    for (Role* role : heldRoles()) {
        if (const std::optional<Point> place = getSeat(role->px())) {
            seat(*role, *place, true);
        } else {
            // More riders than seats: the one left over is let go and put on the floor.
            role->recovery();
            role->placeFloor();
        }
    }
}

bool S_base_cable_car::isOpen() const {
    return _door && _door->_isOpen;
}

bool S_base_cable_car::staticJudgeNode(Movable& node) {
    Role* role = node.asRole();
    const Point pos = dropPoint(node.getInteractiveBox());
    if (!isOpen() || !role || !role->isStanding() || role->isBaby() || !judgeCondition(node, pos)) {
        return false;
    }
    // Nothing here is told when a rider gets out, so the seats are worked out anew before one is
    // given away.
    updateSeatStatus();
    const std::optional<Point> place = getSeat(pos.x);
    if (place) {
        feedBackAct();
        seat(*role, *place, false);
    }
    return place.has_value();
}

void S_base_cable_car::updateSeatStatus() {
    _seatTaken.assign(_seatPosTb.size(), false);
    for (const Role* rider : heldRoles()) {
        // Called for its side effect: a rider sits at the x of a seat and so claims that very one.
        getSeat(rider->px());
    }
}

std::optional<Point> S_base_cable_car::getSeat(double x) {
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < _seatPosTb.size(); ++i) {
        // Seats already taken are passed over. For x 205 the seat at 210 wins; with that one
        // taken, 98.3 (106.7 away) beats 315 (110 away). On a tie the earlier seat is kept.
        if (!_seatTaken[i] &&
            (!nearest || std::abs(_seatPosTb[i].x - x) < std::abs(_seatPosTb[*nearest].x - x))) {
            nearest = i;
        }
    }
    if (!nearest) {
        return {};
    }
    // Finding a seat also takes it, so a caller must seat the role or rebuild `_seatTaken`.
    _seatTaken[*nearest] = true;
    return _seatPosTb[*nearest];
}

// `quiet` is for riders found at load: they appear in place, with no drop and no sound.
void S_base_cable_car::seat(Role& role, Point place, bool quiet) {
    role.placeNode(*this, {.pos = {place.x, kSeatY - role.sitAction()},
                           .z = kRiderZ,
                           .high = quiet ? 0 : Placing().high,
                           .noSnd = quiet});
    // This comes after `placeNode`, which makes the role the car's own child; the move to the clip
    // keeps its position because both share one space.
    changeParentToClip(role);
}

// The clip has the car's own space.
void S_base_cable_car::changeParentToClip(Movable& node) {
    node.to(*_clip);
}

void S_base_cable_car::feedBackAct() {
    actionFn::slowAction(*this, 0.1, 0.25);
}

void S_base_cable_car::onTouchBegan2(const Touch& touch) {
    StaticNode::onTouchBegan2(touch);
    if (isSolidAt(touch.point)) {
        clickFeedback();
    }
}

void S_base_cable_car::clickFeedback() {
    soundEffect::playEffectsfx(sfx::kTap);
    feedBackAct();
}

// The journey

void S_base_cable_car::changeSceneBefore() {
    if (_door->_isOpen) {
        _door->closeDoor();
    }
    // Touch stays off from here on, so no rider can be taken out while the journey runs.
    MivoTool::mainLayer()._noTouch = true;
    if (ButtonLayer* buttons = MivoTool::mainLayer().getScene().getButtonLayer()) {
        buttons->hide();
    }
    MivoTool::rootNode()._fixedNode->quitAllIcons();
}

void S_base_cable_car::changeScene(int index) {
    const Value config = SceneConfig()[index - 1];
    // The null check comes first, so a row that does not exist leaves `_isLeaving` unset and a
    // later press still works. After a real departure, further calls return here.
    if (config.isNull() || std::exchange(_isLeaving, true)) {
        return;
    }
    changeSceneBefore();
    // The world scrolls until the car is in the middle of the screen. An offset of 600 takes 600 /
    // 300 = 2 s, and the lift begins after half of that.
    const double offset = V::w_2() - worldx();
    const double seconds = std::abs(offset) / kScrollSpeed;
    MivoTool::rootNode().line({easing(Ease::SineOut, moveBy(seconds, {offset, 0}))});
    line({
        delay(seconds / 2),
        fn([] { soundEffect::playEffectsfx(kDeparture); }),
        easing(Ease::BackIn, moveBy(1, {0, 50})),
        fn([this, config] { slideAway(config); }),
    });
    // The shadow is a child of the car and would rise with it by 50; moving it down 20 and
    // shrinking it makes the car seem to leave the ground.
    _shadow->line({
        delay(seconds / 2),
        easing(Ease::BackIn, together({moveBy(1, {0, -20}), scaleTo(1, 0.95)})),
    });
}

// The car keeps its place on the screen while the park slides away beneath it.
void S_base_cable_car::slideAway(const Value& config) {
    // Both moves share easing and duration and cancel out on the screen: the world's is multiplied
    // by its scale, the car's is in the world's own units.
    MivoTool::rootNode().line({easing(Ease::In, moveBy(2, {-kSlide * MARKET_BG_SCALE2, 0}), 2)});
    line({easing(Ease::In, moveBy(2, {kSlide, 0}), 2)});
    // The loading screen comes at 1.5 s, before the 2 s slide runs out, so the end of the park is
    // not seen. The captured reference keeps the car for the later callback.
    plan(
        [car = ref(this), config] {
            Tool::loadingBgShow(MivoTool::mainLayer(), [car, config] { car->travel(config); });
        },
        1.5);
}

void S_base_cable_car::travel(const Value& config) {
    // Without a destination the riders stay, and their own park opens afresh around them.
    const bool loaded = kv::hotUpdate::loadModule(config["moduleName"].text());
    const Value goal = loaded ? config : SceneConfig()[_tag - 1];
    const std::string place = goal["enterScene"].text();
    ResBundleManager::loadResBundle(place);
    Tool::enterSceneWithLoading(
        place,
        {.nowBgPoint = {goal["scenePx"].number() * MARKET_BG_SCALE2 + V::w_2(), 0},
         .fromCableRoleTb = loaded ? recordRoleData(goal["sceneIdTb"].integer()) : Value(false)},
        1, kWhite);
}

Value S_base_cable_car::recordRoleData(int sceneId) {
    Value::List ids;
    for (Role* rider : heldRoles()) {
        // The position is kept with the record, so the x that `initData` reads on arrival leads
        // back to the same seat.
        MivoTool::sendRole(*rider,
                           {.location = {sceneId}, .slot = kSlot, .position = rider->point()});
        ids.emplace_back(rider->_myInfo->id);
    }
    return ids;
}

}  // namespace daytrip
