/*
 * Works the lid, the seat and the flush. A tap tries the handle before the lid, a dropped role is
 * judged by staticJudgeNode, and paper arrives through rushPaper. _status holds the lid and is
 * saved when the scene is left, while _isRoleSeated blocks both the lid and a second role. The
 * handle, the paper and a role lifted off all end in flush(), which lets one flush run at a time.
 */
#include "packs/market_parkadven/node/restroom/S_restroom_toilet.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/restroom/S_restroom_door.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kFlushSound{26104104};
constexpr SoundId kLidUpSound{26104105};
constexpr SoundId kLidDownSound{26104106};
constexpr Frames kWater{
    .prefix = "parkadven/static/restroom/toilet/water/", .count = 3, .seconds = 0.125};
constexpr double kCalmWater = 0.3;
constexpr int kRestroomShut = 1;

std::string partPath(std::string_view name) {
    return fmt::format("parkadven/static/restroom/toilet/{}.png", name);
}

}  // namespace

S_restroom_toilet::S_restroom_toilet(const Params& params) : StaticNode(params) {
    _categoryName = "s_restroom_toilet";
    _imgName = partPath("base");
    _canPlaceRole = true;
    _status = params["status"].integerIn(Closed, Open, Open);
}

void S_restroom_toilet::onRender() {
    StaticNode::onRender();
    mainLayer()._restroomToilet = this;
}

void S_restroom_toilet::loadOther() {
    const double middle = cw() / 2;
    D::img(partPath("shadow")).to(*this, -10).p(middle, 27).scale(0.97);
    D::img(partPath("waterbox")).to(*this, 10).p(center()).scaleX(0.9);
    _switch = D::img(partPath("switch")).to(*this, 15).anchor(0.3, 0.5).p(105.7, 156.6);
    D::img(partPath("mouth")).to(*this, 20).p(center());
    _water = D::img(partPath("water/1")).to(*this, 25).p(middle, 52.9).scale(kCalmWater);
    waterAct();
    D::img(partPath("seat")).to(*this, 30).p(center());
    _cover = make<Sprite>().to(*this, 40).p(middle, 134.5);
    showCover();
}

void S_restroom_toilet::waterAct() {
    _water->cycle({image(kWater)});
}

void S_restroom_toilet::initData() {
    for (Role* role : heldRoles()) {
        // A role held from the start has to count as seated, or a tap could shut the lid on it and
        // a second role could sit down.
        _isRoleSeated = true;
        closeRoleDetect(*role);
    }
}

void S_restroom_toilet::onTouchBegan2(const Touch& touch) {
    // The handle is tested last in the condition but before the lid moves, so a press that flushes
    // does not also raise the lid.
    if (_canTouch && itemAround(getParent())->_status != kRestroomShut &&
        !checkClickSwitch(touch.point)) {
        changeStatus();
    }
}

bool S_restroom_toilet::checkClickSwitch(Point world) {
    // The handle answers only with the lid down. With the lid up the same tap goes on to
    // changeStatus and closes it, unless a role is seated.
    const bool pressed = !isOpen() && TH::isTouchNotAlpha(*_switch, world);
    if (pressed) {
        flush();
    }
    return pressed;
}

void S_restroom_toilet::changeStatus() {
    if (!judgeIsSeated()) {
        isOpen() ? close() : open();
    }
}

void S_restroom_toilet::open() {
    soundEffect::playEffectsfx(kLidUpSound);
    setNodeStatus(Open);
    showCover();
}

void S_restroom_toilet::close() {
    soundEffect::playEffectsfx(kLidDownSound);
    setNodeStatus(Closed);
    showCover();
    // For 0.3 seconds after closing, taps are dropped. This covers the handle as well, because
    // _canTouch is checked before it.
    _canTouch = false;
    bounce();
    plan([this] { _canTouch = true; }, 0.3);
}

void S_restroom_toilet::showCover() {
    _cover->display(partPath(fmt::format("cover/{}", _status)));
}

void S_restroom_toilet::bounce() {
    actionFn::slowAction(scale(_size), 0.08, 0.6);
}

bool S_restroom_toilet::staticJudgeNode(Movable& node) {
    Role* role = node.asRole();
    // Refuses anything but a role, a closed lid and a taken seat; judgeRoleNode then asks for an
    // open door and a point in the box around the bowl. A refused drop leaves the role unchanged.
    if (!role || !isOpen() || judgeIsSeated() ||
        !judgeRoleNode(dropPoint(node.getInteractiveBox()))) {
        return false;
    }
    // The seated height is needed for the placing below: a height of 25 puts the role at y 45, so
    // that a taller sitting pose starts lower.
    const double seatHeight = role->sitAction();
    _isRoleSeated = true;
    role->roleNodeFall();
    role->standOn(*this, {.pos = {cw() / 2, 70 - seatHeight}});
    closeRoleDetect(*role);
    return true;
}

bool S_restroom_toilet::judgeRoleNode(Point pos) {
    const Ref<S_restroom_door>& door = mainLayer()._restroomDoor;
    return door && door->_isOpen && pos.x > -56 && pos.x < 178 && pos.y > -85 && pos.y < 150;
}

void S_restroom_toilet::closeRoleDetect(Role& role) {
    role.roleNodeFall();
    // Stays set for as long as the role sits; roleTouchBegan has to clear it again through
    // openRoleDetect when the role is lifted off.
    role.setIgnoreDetect(true);
}

void S_restroom_toilet::openRoleDetect(Role& role) {
    role.setIgnoreDetect(false);
}

void S_restroom_toilet::roleTouchBegan(Role& role) {
    _isRoleSeated = false;
    role.recovery();
    openRoleDetect(role);
    flush();
}

void S_restroom_toilet::flush() {
    // A call during a running flush does nothing, not even a sound. The water rises by 22 and
    // sinks by 22 while its scale goes from 0.3 to 1 and back, so each run ends where it began.
    if (_flushAct) {
        return;
    }
    soundEffect::playEffectsfx(kFlushSound);
    _switch->line({rotateTo(0.15, 90), rotateTo(0.15, 0)});
    _flushAct = _water->line({
        together({easing(Ease::SineOut, moveBy(0.5, {0, 22})), scaleTo(0.5, 1)}),
        delay(0.2),
        together({easing(Ease::SineIn, moveBy(0.5, {0, -22})), scaleTo(0.5, kCalmWater)}),
    });
}

void S_restroom_toilet::rushPaper(Movable& node) {
    // The thing becomes a child of the toilet first, because the jump's target is a point in the
    // toilet's space. Touch and detection go off before the throw, so it cannot be caught in
    // flight. The flush starts as it lands, after 0.4 seconds, and then the node removes itself.
    Tool::resetParent(node, *this, 40);
    Tool::cascadeSetIgnoreTouch(node);
    Tool::cascadeSetIgnoreDetect(node);
    node.setNodeStatus();
    MivoTool::removeData(node);
    node.line({
        together({scaleTo(0.4, 0.5), jumpTo(0.4, {70, 55}, 100)}),
        fn([this] {
            bounce();
            flush();
        }),
        removeSelf(),
    });
}

}  // namespace daytrip::parkadven
