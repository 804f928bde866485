/*
 * Plants seven corals in a row and lets one picked at random bubble each second. The emitters are
 * created stopped, and loadOther fills their list before it starts the cycle, because bubble picks
 * from that list.
 */
#include "packs/market_seaside/node/S_coral.h"

#include "host/Kit.h"

namespace daytrip::seaside {
namespace {
constexpr Point kCorals[] = {{76.9, -2.9},   {238.1, 32.5},  {168.4, -37.9}, {394.6, -2.0},
                             {331.9, -16.6}, {264.7, -13.5}, {463.4, -3.4}};
}  // namespace

S_coral::S_coral(const Params& params) : StaticNode(params) {
    _categoryName = "s_coral";
    // The reef is pure scenery: it neither catches dropped things nor reacts to touches.
    _ignoreDetect = true;
    _ignoreTouch = true;
}

void S_coral::loadOther() {
    contentSize({600, 150});
    for (int number = 0; const Point place : kCorals) {
        Sprite& coral = D::img(fmt::format("seaside/static/coral/1000{}.png", ++number))
                            .to(*this)
                            .anchor(kFoot)
                            .p(place);
        actionFn::breathAction(coral, RD::number(20, 30) / 10.0);
        _decorate.emplace_back(coral);
        // As a child of its coral, the emitter moves along with the swaying.
        _paopao.emplace_back(Tool::createParticle("paopao", coral, false)
                                 .z(1000)
                                 .p(coral.cw() / 2, 20)
                                 .stopSystem());
    }
    cycle({delay(1), fn([this] { bubble(); })});
}

void S_coral::bubble() {
    Particles& bubbles = *T::random(_paopao);
    // Chance may pick the same emitter twice running. Dropping its pending stop first keeps the
    // old timer from cutting the new burst short.
    bubbles.stopAllActions().resetSystem().plan([&bubbles] { bubbles.stopSystem(); }, 1);
}

}  // namespace daytrip::seaside
