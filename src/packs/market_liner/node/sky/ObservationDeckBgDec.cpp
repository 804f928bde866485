// The plane, the UFO, the balloons and the fireworks, of which one is always in the sky.

#include "host/Kit.h"
#include "packs/market_liner/node/sky/ObservationDeckBg.h"

namespace daytrip::liner {
namespace {
bool evenOdds() {
    return N::random(0, 1) == 0;
}

/// Flies off into the distance.
Step recede(const Step& flight) {
    // The shrinking lasts exactly as long as the flight, so the flyer vanishes just as it arrives.
    return easing(Ease::SineOut, together({flight, scaleTo(flight.duration(), 0)}));
}
}  // namespace

std::vector<ObservationDeckBg::Dec> ObservationDeckBg::getDecTypeByTime() const {
    if (_timer == TimeType::Day) {
        return {Dec::Plane, Dec::Ufo, Dec::Balloon, Dec::Firework};
    }
    return {Dec::Balloon, _timer == TimeType::Dusk ? Dec::Firework : Dec::Ufo};
}

void ObservationDeckBg::loadDec() {
    std::vector<Dec> kinds = getDecTypeByTime();
    // Keeps the same kind from coming twice running. Each time of day offers at least two kinds,
    // so one is left to draw; at night balloon and UFO simply alternate.
    T::removeOrder(kinds, _decType);
    _decType = T::random(kinds);
    // This keeps the chain going: each flyer starts its successor as it finishes. Its own removal
    // comes last, because the step runs on the node that is removed.
    const Step done = A::line({fn([this] { loadDec(); }), removeSelf()});
    if (_decType == Dec::Plane) {
        loadDec1(done);
    } else if (_decType == Dec::Ufo) {
        loadDec2(done);
    } else if (_decType == Dec::Balloon) {
        loadDec3(done);
    } else {
        loadDec4(done);
    }
}

void ObservationDeckBg::loadDec1(const Step& done) {
    const bool toRight = evenOdds();
    const double y = N::random(400, 500);
    const Point left{-100, y};
    const Point right{cw() + 100, y};
    Sprite& plane = picture("dec/1").to(*this).p(toRight ? left : right).flipX(toRight);
    plane.line({sinTo(10, toRight ? right : left, 5, 5), done});
}

void ObservationDeckBg::loadDec2(const Step& done) {
    const bool toRight = evenOdds();
    const Point start{toRight ? 0 : cw(), 50};
    // Crosses to the mirrored side: from 0 to the full width, or back.
    const Point target{cw() - start.x, 500};
    _ufo = picture("dec/2").to(*this).p(start).scaleX(toRight ? 1 : -1).color(getUfoColorByTime());
    _ufo->line({recede(sinTo(PT::distance(start, target) * 0.008, target, 150, 3)), done});
}

void ObservationDeckBg::loadDec3(const Step& done) {
    // Rises near either side and leaves the stretch from 400 to 850 free.
    const double x = evenOdds() ? N::random(0, 400) : N::random(850, cw());
    Sprite& balloon = picture(fmt::format("dec/{}", N::random(3, 6))).to(*this).p(x, 0);
    balloon.line({recede(moveTo(6, {x, 600})), done});
}

void ObservationDeckBg::loadDec4(const Step& done) {
    std::vector<int> kinds{1, 6, 7};
    // No firework is repeated at once. _fireworksIndex starts at 0, which is not in the list, so
    // the first draw is among all three.
    T::removeOrder(kinds, _fireworksIndex);
    _fireworksIndex = T::random(kinds);
    const std::string folder = fmt::format("fireworks/{}/", _fireworksIndex);
    const double x = evenOdds() ? N::random(200, 400) : N::random(850, cw() - 200);
    Sprite& firework = D::img(folder + "1.png").to(*this).p(x, N::random(450, 480));
    firework.rotate(N::random(-20, 20));
    // The last picture depends on the folder: 13 for folder 1, 15 for 6 and 7.
    firework.line(
        {imageRange(folder, 1, _fireworksIndex == 1 ? 13 : 15, 1.0 / 20), fadeOut(0.3), done});
}

}  // namespace daytrip::liner
