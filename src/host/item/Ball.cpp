/*
 * Moves the picture to a child sprite, which alone bounces while the item stays where it landed.
 * `bounces` feeds both the animation and `settlingSeconds`, so the two agree.
 */
#include "host/item/Ball.h"

#include "host/Kit.h"

namespace daytrip {

namespace {

/// The height and the time of each bounce, unless the row's `jumpHigh` lists its own.
constexpr Point kBounces[] = {{36, 0.36}, {14, 0.22}, {4, 0.12}};

}  // namespace

void Ball::loadOther() {
    // The size is kept and set again, so that blanking the item's own picture cannot change it.
    const Size size = contentSize();
    display("");
    contentSize(size);
    _ball = D::img(_imgName).to(*this).p(center());
}

void Ball::onLifted() {
    CatalogueItem::onLifted();
    // Lifted in mid-bounce, the picture would otherwise hang off centre.
    _ball->stopAllActions().p(center());
}

std::vector<Point> Ball::bounces() const {
    std::vector<Point> bounces;
    for (const Value& bounce : _myInfo->params["jumpHigh"].list()) {
        bounces.push_back(bounce.point());
    }
    if (bounces.empty()) {
        bounces.assign(std::begin(kBounces), std::end(kBounces));
    }
    return bounces;
}

// The default bounces take 0.36 + 0.22 + 0.12 = 0.7 seconds.
double Ball::settlingSeconds() const {
    double seconds = 0;
    for (const Point bounce : bounces()) {
        seconds += bounce.y;
    }
    return seconds;
}

void Ball::onLanded(Point) {
    Steps steps;
    for (const Point bounce : bounces()) {
        // In each point `y` is the time and `x` the height.
        steps.push_back(jumpTo(bounce.y, center(), bounce.x));
    }
    _ball->stopAllActions().p(center()).line(std::move(steps));
}

}  // namespace daytrip
