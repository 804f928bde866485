/*
 * Joins the stage's speaker list, through which the stage makes it pulse, and turns a tap into a
 * change of pace.
 */
#include "packs/market_mermaidpark/node/stage/S_sound.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/node/stage/S_stage.h"

namespace daytrip::mermaidpark {

S_sound::S_sound(const Params& params) : StaticNode(params) {
    _categoryName = "s_sound";
    _imgName = "park/static/sound/1.png";
    _ignoreDetect = true;
}

void S_sound::loadOther() {
    stageOf(*this)._soundTab.emplace_back(this);
}

void S_sound::onTouchBegan2(const Touch&) {
    soundEffect::playEffectsfx(sfx::kButton);
    // If someone is singing, this also restarts the song at the new pace.
    stageOf(*this).changeFast();
    stageOf(*this).showParticle();
}

}  // namespace daytrip::mermaidpark
