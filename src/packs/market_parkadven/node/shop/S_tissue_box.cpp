/*
 * Keeps one paper in the box: each pull plans a refill 0.3 s later, which adds a paper only if the
 * box then holds none.
 */
#include "packs/market_parkadven/node/shop/S_tissue_box.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr double kTissueY = 18;

}  // namespace

void S_tissue_box::drawPaper(DynamicNode&) {
    plan([this] { refill(); }, 0.3);
}

void S_tissue_box::refill() {
    if (heldItems().empty()) {
        MivoTool::loadDynamic("D_paper", {{"position", Point{cw() / 2, kTissueY}}, {"z", -1}},
                              *this);
    }
}

}  // namespace daytrip::parkadven
