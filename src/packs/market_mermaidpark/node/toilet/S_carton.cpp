/*
 * Keeps one tissue waiting in the box and limits how many pulled ones lie about. drawPaper records
 * the tissue that was taken, and loadNewPaper then trims the oldest and brings up the next.
 */
#include "packs/market_mermaidpark/node/toilet/S_carton.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"

namespace daytrip::mermaidpark {
namespace {

constexpr Point kPaperRest{15, -30};
constexpr std::size_t kMostPapers = 19;

}  // namespace

S_carton::S_carton(const Params& params) : StaticNode(params) {
    _categoryName = "s_carton";
    _imgName = "park/static/toilet/carton.png";
    _ignoreDetect = true;
}

void S_carton::loadOther() {
    mainLayer()._carton = this;
}

void S_carton::initData() {
    for (Item* item : childrenOf<Item>()) {
        // Loaded tissues go behind the box, as a new one does.
        item->z(-1);
    }
}

void S_carton::drawPaper(DynamicNode& paper) {
    paper.display("common/paper/1_2.png");
    _papers.emplace_back(paper);
    Tool::createParticle("chouzhilz", *this).p(cw() / 2, 0).z(500);
    line({scaleTo(0.1, 1.2), scaleTo(0.1, 1)});
    loadNewPaper();
}

void S_carton::loadNewPaper() {
    updatePaperNum();
    Movable& paper =
        MivoTool::loadDynamic("D_paper", {{"position", kPaperRest}, {"tag", 9}}, *this);
    // The tissue drops to -36, rebounds to -26 and settles at -30. Its data is updated only after
    // that, so no position from the middle of the movement is recorded.
    paper.z(-1).scale(0.9).py(-3.7).line({
        together({scaleTo(0.2, 1.1), easing(Ease::In, moveTo(0.2, {15, -36}), 2)}),
        together({scaleTo(0.1, 1), moveTo(0.1, {15, -26})}),
        moveTo(0.1, kPaperRest),
        fn([&paper] { paper.updateNodeData(); }),
    });
}

void S_carton::updatePaperNum() {
    // Pull 20 makes the queue 20 long, so the oldest tissue is removed and 19 remain.
    if (_papers.size() > kMostPapers) {
        _papers.front().remove();
        _papers.pop_front();
    }
}

void S_carton::paperGuide() {
    if (const std::vector<Movable*> waiting = heldItems(); !waiting.empty()) {
        // The moves cancel out, so the tissue ends where it began.
        waiting.front()->line({moveBy(0.1, {0, 12}), moveBy(0.1, {0, -12}), moveBy(0.1, {0, 5}),
                               moveBy(0.15, {0, -5})});
    }
}

}  // namespace daytrip::mermaidpark
