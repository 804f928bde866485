/*
 * Shows the current drawing in small on the easel and opens the board at a tap. It registers
 * itself with the main layer, through which the closing board asks for a fresh picture. It also
 * keeps trying to write a drawing that failed to be saved, on a timer while no board is open and
 * once more when it leaves the stage.
 */
#include "packs/market_mermaidpark/node/draw/S_drawBorad.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/draw/Draw.h"

namespace daytrip::mermaidpark {
namespace {

constexpr Point kSheetPlace{95, 160};
constexpr double kSheetScale = 0.24;
/// A finger that travels further is scrolling the park.
constexpr double kTapTravel = 20;

}  // namespace

S_drawBorad::S_drawBorad(const Params& params) : StaticNode(params) {
    _categoryName = "s_drawBorad";
    _imgName = "park/static/drawBoard/1.png";
    _ignoreDetect = true;
}

void S_drawBorad::loadOther() {
    D::img("park/static/drawBoard/4.png").to(*this).p(kSheetPlace);
    _sheet = D::img(Draw::kRainbow).to(*this).p(kSheetPlace).scale(kSheetScale);
    // The canvas has the rainbow's full size and is its child, so one scale of 0.24 shrinks both
    // together and scraped places still line up.
    _picture = make<Canvas>(_sheet->contentSize()).to(*_sheet).p(_sheet->center());
    D::img("park/static/drawBoard/2.png").to(*this).p(kSheetPlace + Point{0, 62});
    D::img("park/static/drawBoard/3.png").to(*this).p(kSheetPlace + Point{0, -66});
    loadPicture();
    mainLayer()._easel = this;
    // A drawing that could not be written is tried again while the board is closed; while it is
    // open, the board tries itself.
    cycle({delay(Draw::kAutosaveSeconds), fn([] {
               if (!mainLayer()._drawPopup) {
                   Draw::writeUnwritten();
               }
           })});
}

void S_drawBorad::onExitTransitionStart() {
    StaticNode::onExitTransitionStart();
    Draw::writeUnwritten();
}

void S_drawBorad::loadPicture() {
    const int index = Draw::currentIndex();
    // The kept copy is newer than the file, so it is looked for first.
    if (const Bitmap* kept = Draw::unwritten(index)) {
        _picture->show(*kept);
        _sheet->visible(true);
    } else {
        // Without a readable picture the whole sheet is hidden, or the bare rainbow would show.
        _sheet->visible(_picture->load(Draw::picturePath(index)));
    }
}

void S_drawBorad::showNewPicture() {
    loadPicture();
    // Stopping the actions and setting the scale again gives the effect a known start, even if an
    // earlier one was cut short halfway.
    mainLayer().loadChangeParticleB(*this, &_sheet->stopAllActions().scale(kSheetScale));
}

void S_drawBorad::onTouchBegan2(const Touch& touch) {
    StaticNode::onTouchBegan2(touch);
    tapWobble();
}

void S_drawBorad::onTouchEnded2(const Touch& touch) {
    StaticNode::onTouchEnded2(touch);
    if (PT::distance(touch.start, touch.point) < kTapTravel) {
        mainLayer().loadDrawPopup(Draw::currentIndex());
    }
}

}  // namespace daytrip::mermaidpark
