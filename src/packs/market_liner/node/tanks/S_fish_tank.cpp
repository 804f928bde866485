/*
 * Takes a dropped node into a wide tank, where the height of the drop decides whether it lands on
 * the ledge under the glass, enters the water or is refused. In the water a floating fish stays
 * where it was let go, while anything else is stood on the bottom first and then animated down
 * from the drop point. The fall's last step takes away the bubbles that began with it.
 */
#include "packs/market_liner/node/tanks/S_fish_tank.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr double kLargest = 200;
constexpr double kLedgeTop = 20;
}  // namespace

S_fish_tank::S_fish_tank(const Params& params) : Tank(params, {50, 50, 300, 100}) {}

void S_fish_tank::loadOther() {
    contentSize({462, 245});
    D::img("liner/2/static/fish_tank/1.png").to(*this, 500).anchor(kFoot).p(231, 0);
    Tool::createParticle("paopao", *this).z(499).p(231, 0);
    Tank::loadOther();
}

// A fish on the ledge is held between y -20 and -10 and one in the water at 5 or more, so the sign
// tells them apart.
bool S_fish_tank::isAfloat(const Movable& node) const {
    return isSinkFish(node) && node.py() > 0;
}

bool S_fish_tank::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const double half = box.width / 2;
    Point pos = dropPoint(box);
    if (node.isRole() || box.width > kLargest || box.height > kLargest || pos.x < 0 ||
        pos.x > cw()) {
        return false;
    }
    if (pos.y > -70 && pos.y < kLedgeTop) {
        Tool::limitNodePos(pos, 20 + half, cw() - half - 10, -20, -10);
        node.standOn(*this, {.pos = pos, .high = 5});
    } else if (pos.y > kLedgeTop && pos.y < ch()) {
        Tool::limitNodePos(pos, 20 + half, cw() - half - 20, 5, ch() - box.height - 30);
        placeToInternal(node, pos);
    } else {
        return false;
    }
    return true;
}

void S_fish_tank::placeToInternal(Movable& node, Point pos) {
    if (isSinkFish(node)) {
        node.standOn(*this, {.pos = pos, .high = 0});
        addToFishSchool(node);
        return;
    }
    // It is saved on the bottom before it starts to fall.
    const Point bottom{pos.x, N::random(0, 10)};
    node.standOn(*this, {.pos = bottom, .high = 0, .noSnd = true});
    const Point endPos = node.point();
    // With a drop at y 90 and a bottom at y 6, the node is lifted by 84 from its saved place and
    // falls back exactly onto it.
    node.p(endPos + pos - bottom);
    fallDowAct(node, endPos);
}

void S_fish_tank::fallDowAct(Movable& node, Point endPos) {
    loadFishTankFallBubble(node, {node.cw() / 2, node.ch()}, 2);
    startFall(node,
              {
                  easing(Ease::SineOut, moveTo(getDownTimeByDis(std::abs(node.py())), endPos)),
                  jumpTo(0.4, endPos, 2),
                  fn([this, &node] { removeFishTankFallBubble(node); }),
              });
}

double S_fish_tank::getDownTimeByDis(double dis) {
    // A height of 100 takes 1 second; 50 would give 0.5 and is raised to 0.8, and 150 is cut to
    // 1.2.
    return Tool::limit(0.01 * dis, 0.8, 1.2);
}

}  // namespace daytrip::liner
