/*
 * Gives the big octopus its face, its water jet and its bubbles, which its buttons start and stop.
 * The spray goes straight to the Spouter base, while the bubbles combine the mouth's pulse, a
 * particle system and a sound.
 */
#include "packs/market_parkwater/node/sprinkler/S_octopus_sprinkler.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kBubbling{26112018};

}  // namespace

S_octopus_sprinkler::S_octopus_sprinkler(const Params& params)
    : Spouter(params, "parkwater/static/octopussprinkler/water/", 4) {
    _categoryName = TAG;
    _imgName = picturePath("octopussprinkler/1");
}

void S_octopus_sprinkler::loadOther() {
    centrePicture(*this, "octopussprinkler/eyes", {104.1, 495.6});
    centrePicture(*this, "octopussprinkler/eye_1", {86.9, 483.5});
    centrePicture(*this, "octopussprinkler/eye_2", {113.4, 484.9});
    _mouth = centrePicture(*this, "octopussprinkler/mouth", {101.1, 433.4});
    loadWater({123.5, 468}, 1.18, 1000);
}

void S_octopus_sprinkler::initData() {
    MivoTool::startSetSoundArea();
}

void S_octopus_sprinkler::loadParticle2() {
    mouthAction();
    addBubbleParticle();
    _bubbleSound = playHere(kBubbling);
}

void S_octopus_sprinkler::stopParticle2() {
    stopMouthAction();
    stopBubbleParticle();
    _bubbleSound = sound::stopSound(_bubbleSound);
}

void S_octopus_sprinkler::addBubbleParticle() {
    // The particle system is made on the first start and kept, so later starts only reset it.
    if (_bubbleParticle) {
        _bubbleParticle->resetSystem();
        return;
    }
    Node& world = MivoTool::rootNode();
    // The bubbles hang in the root node, not in the octopus, so the mouth's world point is
    // converted to that node's coordinates.
    _bubbleParticle = Tool::createParticle("shui_fenzhangyu", world, false)
                          .z(1000)
                          .p(world.convertToNodeSpace(_mouth->worldpoint()));
}

void S_octopus_sprinkler::stopBubbleParticle() {
    if (_bubbleParticle) {
        _bubbleParticle->stopSystem();
    }
}

}  // namespace daytrip::parkwater
