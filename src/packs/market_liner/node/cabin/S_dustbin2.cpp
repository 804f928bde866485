/*
 * Runs a bin whose lid opens and closes by touch, and which passes drops on to Bin only while it
 * is open. `_status` ties this together: it picks the lid's picture, sets which way the next touch
 * goes and gates the drops.
 */
#include "packs/market_liner/node/cabin/S_dustbin2.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kOpenSound{26102009};
constexpr SoundId kCloseSound{26102010};
}  // namespace

S_dustbin2::S_dustbin2(const Params& params) : Bin(params, 50) {
    _imgName = params["imgName"].text("liner/2/static/dustbin/1.png");
    _status = params["status"].integerIn(Closed, Open, Closed);
}

void S_dustbin2::loadOther() {
    D::img("liner/2/static/dustbin/shadow.png").to(*this, -1).p(38.5, 10);
    _cover = D::img(coverPicture()).to(*this, 1).anchor(kFoot).p(38, 50);
}

std::string S_dustbin2::coverPicture() const {
    return fmt::format("liner/2/static/dustbin/cover{}.png", _status);
}

void S_dustbin2::onTouchBegan2(const Touch&) {
    if (!_isTouch) {
        touchEvent();
        tapSquash({{1.1, 0.9}, {0.9, 1.08}});
    }
}

void S_dustbin2::touchEvent() {
    if (!_isActing) {
        _status == Open ? closeCover() : openCover();
    }
}

void S_dustbin2::openCover() {
    soundEffect::playEffectsfx(kOpenSound);
    // The status has to change first, because coverPicture builds the file name from it.
    setNodeStatus(Open);
    _cover->display(coverPicture());
}

void S_dustbin2::closeCover() {
    soundEffect::playEffectsfx(kCloseSound);
    setNodeStatus(Closed);
    _cover->display(coverPicture());
    // Keeps touchEvent from opening the lid again until the short squeeze of the bin has ended.
    _isActing = true;
    line({scaleBy(0.1, 0.95), scaleTo(0.05, _size), fn([this] { _isActing = false; })});
}

bool S_dustbin2::staticJudgeNode(Movable& node) {
    return _status == Open && Bin::staticJudgeNode(node);
}

bool S_dustbin2::canSwallow(const Movable& node) const {
    // A drop left of the bin's edge is refused before Bin applies its own test.
    return dropPoint(node.getCascadeBoundingBox()).x >= 0 && Bin::canSwallow(node);
}

}  // namespace daytrip::liner
