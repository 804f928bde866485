/*
 * Takes whatever is dropped on it and never passes a node on. Points across the node are tested
 * against the net's shape; a ball that touches it flies off with a bulge of the mesh, and all
 * else, a ball that misses included, is put on the floor at the nearer side.
 */
#include "packs/market_seaside/node/S_web.h"

#include "host/Kit.h"

namespace daytrip::seaside {
namespace {
constexpr SoundId kBounce{26137003};
constexpr std::string_view kMesh = "seaside/static/web/3.png";
constexpr double kBallSpeed = 800;
constexpr double kLowestFlight = 20;
}  // namespace

S_web::S_web(const Params& params) : StaticNode(params) {
    _categoryName = "s_web";
    _imgName = "seaside/static/web/1.png";
    _anchor = {1, 1};
}

void S_web::loadOther() {
    // The net's own picture is only the shape that balls hit.
    opacity(1);
    D::img("seaside/static/web/2.png").to(*this, 1).p(2.3, 280.3);
    _web = D::img(kMesh).to(*this, 1).p(center());
}

bool S_web::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    const Point pos = dropPoint(box);
    std::vector<Point> probes;
    // Nine points: a node 60 by 60 dropped at (200, 100) is tested at x 170, 230 and 200, each
    // with y 0, 130 and 160.
    for (const double x : {pos.x - box.width / 2, pos.x + box.width / 2, pos.x}) {
        for (const double y : {0.0, pos.y + box.height / 2, pos.y + box.height}) {
            probes.emplace_back(x, y);
        }
    }
    if (const std::optional<Point> hit = jugedPosInRect(probes); hit && node.isCategory("d_ball")) {
        bounce(node, *hit, pos.x > cw() / 2 ? Right : Left);
    } else {
        putBeside(node, pos.x < cw() / 2 ? Left : Right);
    }
    return true;
}

std::optional<Point> S_web::jugedPosInRect(const std::vector<Point>& points) const {
    for (const Point point : points) {
        // The first point where isTouchAlpha says no counts as the hit, so the order of the probes
        // decides where the particles appear.
        if (!TH::isTouchAlpha(*this, convertToWorldSpace(point))) {
            return point;
        }
    }
    return {};
}

void S_web::bounce(Movable& ball, Point hit, Side side) {
    ball._ignoreTouch = true;
    ball._ignoreDetect = true;
    Tool::createParticle("qiuwang", *this).z(9999).p(hit).line({delay(2), removeSelf()});
    Point flight{side == Right ? RD::number(100, 390) : -RD::number(100, 300),
                 RD::number(-100, 100)};
    webAction(side);
    if (ball.py() + flight.y < kLowestFlight) {
        // Turns a flight that would end too low upward: from y 50, a flight of -80 would end at
        // -30, so it becomes 20 + 30 = 50.
        flight.y = kLowestFlight - (ball.py() + flight.y);
    }
    const double seconds = PT::distance(ball.worldpoint(), ball.point() + flight) / kBallSpeed;
    ball.line({jumpBy(seconds, flight, 50, 1), fn([&ball] { ball.judgeDetectNode(); })});
}

void S_web::putBeside(Movable& node, Side side) {
    // The anchor is the top right corner, so the net's own point gives its right edge. With that
    // at 1000, a net 300 wide and a node 80 wide, the node goes to 650 or 1050.
    const double right = MivoTool::rootNode().convertToNodeSpace(worldpoint()).x;
    const double gap = node.cw() / 2 + 10;
    node.placeFloor(
        Point{side == Left ? right - cw() - gap : right + gap, MivoTool::getFloorPoint(node).y});
}

void S_web::webAction(Side side) {
    soundEffect::playEffectsfx(kBounce);
    const Step bulge =
        file(side == Left ? "seaside/static/web/left/" : "seaside/static/web/right/", 3, 0.05);
    // Cuts short a bulge still running and returns to the flat mesh, so that each bounce starts
    // from rest.
    _web->stopAllActions().display(kMesh);
    _web->line({bulge, reverse(bulge)});
}

}  // namespace daytrip::seaside
