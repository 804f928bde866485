/*
 * Creates the balloons, sets each on an oval path and redraws their strings to follow them.
 * `loadBallon` fills `_childList`, which `balloonEffect` then animates, so it must run first.
 */
#include "packs/market_mermaidpark/node/decor/ChildrenDayBalloon.h"

#include "host/Kit.h"

namespace daytrip::mermaidpark {
namespace {

// The anchor of each model, so that a balloon's point is its knot and the string ends there.
constexpr Point kKnots[] = {{0.36, 0.07}, {0.62, 0.08}};
constexpr double kPeriods[] = {5, 7, 7, 6};
constexpr Point kTie{11, 9};

}  // namespace

ChildrenDayBalloon::ChildrenDayBalloon(std::vector<int> balloonTags,
                                       std::vector<Point> balloonPosList,
                                       std::vector<double> balloonSizeList)
    : _balloonTags(std::move(balloonTags)),
      _balloonPosList(std::move(balloonPosList)),
      _balloonSizeList(std::move(balloonSizeList)) {}

void ChildrenDayBalloon::onRender() {
    loadBallon();
    balloonEffect(_childList, *this);
}

void ChildrenDayBalloon::loadBallon() {
    // The shortest list decides: three tags with five points give three balloons. The limit also
    // keeps `kPeriods[i]` in range later.
    const std::size_t count =
        std::min({_balloonTags.size(), _balloonPosList.size(), std::size(kPeriods)});
    for (std::size_t i = 0; i < count; ++i) {
        // A tag of 5 becomes 2, which keeps both the file name and the `kKnots` index valid.
        const int model = std::clamp(_balloonTags[i], 1, 2);
        Sprite& balloon = D::img(fmt::format("common/balloon/{}.png", model)).to(*this, 50);
        balloon.anchor(kKnots[model - 1]).p(_balloonPosList[i]);
        _childList.emplace_back(
            balloon.scale(i < _balloonSizeList.size() ? _balloonSizeList[i] : 1));
    }
}

void ChildrenDayBalloon::balloonEffect(const Balloons& nodes, Node& baseNode) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const double rx = RD::number(5, 15);
        const double ry = RD::number(10, 15);
        nodes[i]->cycle({moveOval(kPeriods[i], nodes[i]->point(), rx, ry, true, 0)});
    }
    _drawNode = make<DrawNode>().to(baseNode, -1);
    // `nodes` is copied into the lambda, whose references keep the balloons alive while the cycle
    // runs.
    const auto drawStrings = [this, nodes] {
        _drawNode->clear();
        for (const Ref<Sprite>& balloon : nodes) {
            _drawNode->drawSegment(kTie, balloon->point(), 1, kWhite);
        }
    };
    _drawNode->cycle({fn(drawStrings), delay(1.0 / 30)});
}

}  // namespace daytrip::mermaidpark
