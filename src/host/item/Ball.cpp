#include "host/item/Ball.h"

#include "host/Kit.h"

namespace daytrip {

namespace {

/// The height and the time of each bounce, unless the row's `jumpHigh` lists its own.
constexpr Point kBounces[] = {{36, 0.36}, {14, 0.22}, {4, 0.12}};

}  // namespace

void Ball::loadOther() {
    const Size size = contentSize();
    display("");
    contentSize(size);
    _ball = D::img(_imgName).to(*this).p(center());
}

void Ball::onLifted() {
    CatalogueItem::onLifted();
    _ball->stopAllActions().p(center());
}

void Ball::onLanded(Point) {
    Steps bounces;
    const auto add = [&](Point bounce) { bounces.push_back(jumpTo(bounce.y, center(), bounce.x)); };
    for (const Value& bounce : _myInfo->params["jumpHigh"].list()) {
        add(bounce.point());
    }
    if (bounces.empty()) {
        for (const Point bounce : kBounces) {
            add(bounce);
        }
    }
    _ball->stopAllActions().p(center()).line(std::move(bounces));
}

}  // namespace daytrip
