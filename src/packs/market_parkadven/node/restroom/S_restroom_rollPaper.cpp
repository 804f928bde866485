/*
 * A tap that tapWobble accepts makes a sheet at the middle of the roll's lower edge and passes it
 * to rushPaper. Without a toilet or with its lid down, no sheet is made.
 */
#include "packs/market_parkadven/node/restroom/S_restroom_rollPaper.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/restroom/S_restroom_toilet.h"

namespace daytrip::parkadven {

void S_restroom_rollPaper::onTouchBegan2(const Touch&) {
    const Ref<S_restroom_toilet>& toilet = mainLayer()._restroomToilet;
    if (tapWobble() && toilet && toilet->isOpen()) {
        toilet->rushPaper(
            MivoTool::loadDynamic("D_paper", {{"position", Point{cw() / 2, 0}}}, *this));
    }
}

}  // namespace daytrip::parkadven
