/*
 * Makes the roles on the floor dance and keeps their rhythm in step with the DJ desk. The desk
 * sends no notice here; its state is read again on every beat through the main layer.
 */
#include "packs/market_liner/node/pooldeck/S_danceRect.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/pooldeck/S_dj_unit.h"

namespace daytrip::liner {
namespace {
constexpr Frames kTiles{.prefix = "liner/2/static/dance_floor/", .count = 3, .seconds = 0.5};
constexpr double kMargin = 25;
}  // namespace

S_danceRect::S_danceRect(const Params& params) : StaticNode(params) {
    _categoryName = "s_danceRect";
    _canPlaceRole = true;
}

void S_danceRect::loadOther() {
    // The tiles lie under everything on the deck; the dancers are sorted in with it.
    Sprite& tiles = D::img(fmt::format("{}1.png", kTiles.prefix)).to(*getParent(), -9000);
    tiles.anchor(kFoot).p(point()).cycle({image(kTiles)});
    // The lower the floor lies, the further in front it is sorted: at py() 75 it gets -10 * (75 +
    // 25) = -1000.
    contentSize(tiles.contentSize()).z(-10 * (py() + kMargin));
}

void S_danceRect::initData() {
    // A change at the desk therefore reaches the dancers within half a second.
    cycle({fn([this] { dance(); }), delay(kTiles.seconds)});
}

bool S_danceRect::staticJudgeNode(Movable& node) {
    Point foot = dropPoint(node.getBoundingBoxWorld());
    // There is no upper bound on the foot, so a role let go high above is brought down to ch() -
    // 25.
    if (!node.isRole() || foot.x < 0 || foot.x > cw() || foot.y < -kMargin) {
        return false;
    }
    Tool::limitNodePos(foot, kMargin, cw() - kMargin, 10, ch() - kMargin);
    node.standOn(*this, {.pos = foot});
    // Starts the newcomer at once instead of on the next beat.
    dance();
    return true;
}

void S_danceRect::dance() {
    // Without a desk in the scene the roles dance as if it were silent.
    const Ref<S_dj_unit>& desk = mainLayer()._diUnit;
    for (Role* role : heldRoles()) {
        role->changeRhythm(desk && desk->isActiveMusic());
    }
}

}  // namespace daytrip::liner
