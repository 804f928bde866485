/*
 * Runs the booth's door and guards the way to the bowl behind it. A tap flips the status, then
 * plays the matching sound and shows the matching picture. Dropped nodes are offered to the bowl
 * while the door is open, and otherwise to the item around the door. initData publishes the door
 * on the main layer, where the flower bed finds it.
 */
#include "packs/market_mermaidpark/node/toilet/S_toilet_door.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/toilet/S_carton.h"
#include "packs/market_mermaidpark/node/toilet/S_closestool.h"

namespace daytrip::mermaidpark {
namespace {

constexpr SoundId kOpenSound{26104040};
constexpr SoundId kCloseSound{26104041};
constexpr std::string_view kOpenPicture = "park/static/toilet/door/open.png";

}  // namespace

S_toilet_door::S_toilet_door(const Params& params)
    : StaticNode(params), _useStatus(params["useStatus"].integerIn(Vacant, InUse, Vacant)) {
    _categoryName = "s_toilet_door";
    _status = params["status"].integerIn(Open, Closed, Closed);
    _anchor = {0, 0.5};
    _imgName = closedPicture();
}

// The use status picks the folder, so InUse gives frame2/1.png.
std::string S_toilet_door::closedPicture() const {
    return fmt::format("park/static/toilet/door/frame{}/1.png", _useStatus);
}

void S_toilet_door::initData() {
    if (_status == Open) {
        display(kOpenPicture);
    }
    mainLayer()._toiletDoor = this;
}

void S_toilet_door::doorEvent() {
    // Taps are ignored until openDoor or closeDoor clears the flag.
    if (std::exchange(_isDoorMove, true)) {
        return;
    }
    // The status must change first, because the next line picks the movement from the new value.
    setNodeStatus(_status == Open ? Closed : Open);
    _status == Open ? openDoor() : closeDoor();
}

void S_toilet_door::openDoor() {
    soundEffect::playEffectsfx(kOpenSound);
    display(kOpenPicture);
    _isDoorMove = false;
    if (const Ref<S_carton>& carton = mainLayer()._carton) {
        carton->paperGuide();
    }
}

void S_toilet_door::closeDoor() {
    soundEffect::playEffectsfx(kCloseSound);
    display(closedPicture());
    // The door squashes to 0.92 and springs back; the flag clears only after these 0.15 seconds.
    line({scaleBy(0.1, 0.92), scaleTo(0.05, _size), fn([this] { _isDoorMove = false; })});
}

void S_toilet_door::changeStatus(std::optional<Use> status) {
    _useStatus = status.value_or(_useStatus == Vacant ? InUse : Vacant);
    saveParam("useStatus", _useStatus);
}

bool S_toilet_door::offerToBowl(Movable& node) const {
    const Ref<S_closestool>& bowl = mainLayer()._closestool;
    // The order matters: the bowl takes the node as it is asked, so a closed door must stop the
    // test before that.
    return _status == Open && bowl && bowl->staticJudgeNode(node);
}

bool S_toilet_door::staticJudgeNode(Movable& node) {
    return offerToBowl(node) || itemAround(getParent())->staticJudgeNode(node);
}

}  // namespace daytrip::mermaidpark
