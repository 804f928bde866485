/*
 * Builds the table from its pictures and places what is dropped on it. Chairs are dealt with
 * before the slanted top is tested, so they may land outside it, and they are taken wherever they
 * are dropped.
 */
#include "packs/market_seaside/node/S_desk.h"

#include "host/Kit.h"
#include "packs/market_seaside/node/Tabletop.h"

namespace daytrip::seaside {

S_desk::S_desk(const Params& params) : StaticNode(params) {
    _categoryName = "S_desk";
    _imgName = "seaside/static/desk/1.png";
}

void S_desk::loadOther() {
    // Everything that later reads cw() sees the extra 100, including the size limit and the
    // chairs' range in staticJudgeNode and placeChair.
    contentSize({cw() + 100, ch()});
    D::img("seaside/static/desk/2.png").to(*this, -9999).p(243.5, 270.4);
    D::img("seaside/static/desk/2_1.png").to(*this, -9999).p(284.7, 430.8);
    D::img("seaside/static/desk/3.png").to(*this, 9999).p(286.8, 430.4);
    D::img("seaside/static/desk/nail.png").to(*this, 9999).p(-273.3, 7.3).flipX(true);
    D::img("seaside/static/desk/4.png").to(*this, 9999).p(716.3, 304.5);
    D::img("seaside/static/desk/nail2.png").to(*this).p(768.8, 362.9);
}

bool S_desk::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    if (isWaterCraft(node) || !node.isDynamic() || box.width >= cw() / 2 ||
        box.height >= 2 * ch()) {
        return false;
    }
    Point pos = dropPoint(box);
    const double half = box.width / 2;
    if (node.isCategory("d_chair")) {
        placeChair(node, pos, half);
        return true;
    }
    // The top is slanted, so its left and right ends depend on the height of the drop.
    const SlantedSpan top(pos.y);
    if (!top.catches(pos.x)) {
        return false;
    }
    // Taller things get a lower ceiling: a box 60 high may rest between 90 and 150.
    Tool::limitNodePos(pos, top.minX + half, top.maxX - half, 90, 180 - box.height / 2);
    node.standOn(*this, {.pos = pos});
    return true;
}

void S_desk::placeChair(Movable& chair, Point pos, double half) {
    // A high drop puts the chair behind the table, at the fixed height 120 and with z -1. A lower
    // one keeps it at x 460 or more, plus half its width.
    if (pos.y > 80) {
        Tool::limitNodePos(pos, 120 + half, cw() + half, 120, 120);
        chair.standOn(*this, {.pos = pos, .z = -1});
    } else {
        Tool::limitNodePos(pos, 460 + half, cw() + half, 20, 100);
        chair.standOn(*this, {.pos = pos});
    }
}

}  // namespace daytrip::seaside
