/*
 * Shows a jumping level display on a speaker whose music is left to Speaker. A tap clears
 * `_canTouch` and toggles; openSound gives it back at once, stopSound after a short squash. The
 * bars are lit faces kept in `_rectTab`, shown and hidden column by column by one repeating action
 * while `_face` is out of the way.
 */
#include "packs/market_parkadven/node/shop/S_sound.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kTapSound{26102052};
constexpr Color kRowTints[] = {{120, 93, 181}, {120, 78, 191}, {143, 100, 214}, {168, 125, 239}};
constexpr int kTallestBar = 5;

std::string partPath(std::string_view name) {
    return fmt::format("parkadven/static/shop/sound/{}.png", name);
}

// Steps up and wraps at 6, so heights stay in 0 to 5: 4 + 3 = 7 gives 1, and from the top 5 + 7 =
// 12 gives 0.
int nextHeight(int height) {
    return (height + (height >= kTallestBar ? RD::number(5, 7) : RD::number(1, 3))) %
           (kTallestBar + 1);
}

}  // namespace

S_sound::S_sound(const Params& params) : Speaker(params, 1) {
    _imgName = partPath("1");
}

void S_sound::onRender() {
    Speaker::onRender();
    mainLayer()._sound = this;
}

void S_sound::loadOther() {
    contentSize({114, 93});
    _face = D::img(partPath("2")).to(*this).p(45.8, 36.5);
    loadScreen();
    D::img(partPath("shadow")).to(*this, -1).p(59, 18);
}

void S_sound::loadScreen() {
    Node& panel = U::loadNodeMask({{76, 56}, {255, 0, 0}, 100}).to(*this, -10).p(49.2, 39.5);
    for (std::size_t col = 0; col < _rectTab.size(); ++col) {
        for (std::size_t row = 0; Ref<Node> & cell : _rectTab[col].cells) {
            cell = createRectNode(panel, col, row++);
        }
    }
}

Node& S_sound::createRectNode(Node& parent, std::size_t col, std::size_t row) {
    Sprite& cell = D::img(partPath("rect")).to(parent).p({4 + 8 * col, 4 + 8 * row});
    // Rows past the fourth share the last tint.
    const Color tint = kRowTints[std::min(row, std::size(kRowTints) - 1)];
    // The lit face is returned, not the dark cell under it, which stays visible.
    return D::img(partPath("rect1")).to(cell).p(cell.center()).color(tint).hide();
}

void S_sound::onTouchBegan2(const Touch&) {
    if (std::exchange(_canTouch, false)) {
        soundEffect::playEffectsfx(kTapSound);
        toggle();
    }
}

void S_sound::openSound() {
    Speaker::openSound();
    startRectAct();
    _canTouch = true;
}

void S_sound::stopSound() {
    Speaker::stopSound();
    stopRectAct();
    line({squashSteps({{1.1, 0.9}, {0.9, 1.1}}, _size), fn([this] { _canTouch = true; })});
}

// Lights the lowest `rows` cells: 3 shows rows 0 to 2 and hides the rest. The height is kept as
// nextHeight's starting point.
void S_sound::Column::light(int rows) {
    height = rows;
    for (int row = 0; const Ref<Node>& cell : cells) {
        cell->visible(row++ < rows);
    }
}

// Every other column stays dark, as the gap between two bars.
void S_sound::startRectAct() {
    if (_screenRectAct) {
        return;
    }
    _face->hide();
    const auto jump = [this] {
        for (std::size_t col = 1; col < _rectTab.size(); col += 2) {
            _rectTab[col].light(nextHeight(_rectTab[col].height));
        }
    };
    _screenRectAct = cycle({delay(1.0 / 6), fn(jump)});
}

void S_sound::stopRectAct() {
    _screenRectAct.stop();
    _face->show();
    for (Column& column : _rectTab) {
        // Also sets the heights back to 0, so the next start rises from the bottom.
        column.light(0);
    }
}

// Accepts whatever is offered: x is kept and y set to 20 below the speaker's worldy(), plus the
// anchor correction.
bool S_sound::staticJudgeNode(Movable& node) {
    placeFixPos(node);
    return true;
}

void S_sound::placeFixPos(Movable& node) {
    node._judgeNode = this;
    node.placeStaticNode(Point{node.px(), worldy() - 20} + Tool::getChangeAnchorOffset(node));
}

}  // namespace daytrip::parkadven
