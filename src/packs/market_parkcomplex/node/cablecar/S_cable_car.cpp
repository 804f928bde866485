/*
 * Adds to the base cable car a swaying garland, petals and the park's own pictures. onRender()
 * hangs the flowers and builds the petal emitters, which stay stopped until a tap. The tap runs
 * through clickFeedback() to flowerAct(), which starts the petals, spins the flowers and lets the
 * first flower stop the petals again.
 */
#include "packs/market_parkcomplex/node/cablecar/S_cable_car.h"

#include "host/Kit.h"
#include "packs/market_parkcomplex/layer/MainLayer.h"
#include "packs/market_parkcomplex/node/cups/S_rotatecup.h"

namespace daytrip::parkcomplex {
namespace {
constexpr Point kFlowers[] = {{16.2, 32.7},  {56.6, 26.9},  {93.7, 16.6},
                              {130.2, 25.9}, {169.1, 16.2}, {206.4, 24.1},
                              {242.8, 17.8}, {281.8, 26.1}, {319.5, 34.3}};
constexpr double kEmitterXs[] = {120, 180, 240, 300, 320};
}  // namespace

S_cable_car::S_cable_car(const Params& params) : S_base_cable_car(params) {
    _tag = 2;
    _prePath = "parkcomplex/static/cablecar/";
    _btnPath = _prePath;
    // The frame is a sign above the roof: the flower car parks with its parasol beside the window.
    _firstBtnAt = {374, 330.7};
    _btnStep = {62, 0};
}

void S_cable_car::onRender() {
    S_base_cable_car::onRender();
    loadFlower();
}

void S_cable_car::loadShadow() {
    _shadow = D::img(_prePath + "shadow.png");
    MivoTool::childToMainLayerBg(*_shadow, *this, {223.6, 11.9}, 1, -10001);
}

void S_cable_car::loadBtnTb() {
    // In version 21.0.0 the buttons are left out, except on macOS and Windows.
    if (GAME_VERSION != "21.0.0" || ismac() || iswindows()) {
        S_base_cable_car::loadBtnTb();
    }
}

// A tall role may be let go lower and still reach the seats.
bool S_cable_car::judgeCondition(const Movable& node, Point pos) const {
    // A role 260 high may be let go down to -60; one of 200 or less must be above 0.
    const double lowest = std::min(0.0, 200 - node.getCascadeBoundingBox().height);
    return pos.x > 0 && pos.x < cw() && pos.y > lowest && pos.y < 200;
}

void S_cable_car::changeSceneBefore() {
    S_base_cable_car::changeSceneBefore();
    // Keeps the teacups just in front of the cable car.
    mainLayer()._rotatecup->z(z() + 1);
}

// The garland

void S_cable_car::loadFlower() {
    Sprite& garland = D::img(_prePath + "flower.png").to(*this, 1000).anchor(0.5, 1).p(211.6, 255);
    garland.opacity(0).cycle({skewBy(2, 5, 0), skewBy(2, -5, 0)});
    for (const Point place : kFlowers) {
        // Counted before the flower is added, so the looks alternate from 2: five flowers of look
        // 2 and four of look 1.
        const int look = _flowerTb.size() % 2 == 0 ? 2 : 1;
        Sprite& flower = D::img(fmt::format("{}flower/{}.png", _prePath, look));
        _flowerTb.emplace_back(flower.to(garland, 1000).p(place).rotate(RD::number(0, 100)));
    }
    loadFloweParticle();
}

void S_cable_car::loadFloweParticle() {
    for (const double x : kEmitterXs) {
        Particles& petals = Tool::createParticle("huaduo", *this, false).z(9999 + 100).p(x, 240);
        // The first emitter keeps the effect's own texture; the other four take huaduo1 to
        // huaduo4.
        if (!_flowerPaTb.empty()) {
            petals.setTexture(fmt::format("particles/huaduo{}.png", _flowerPaTb.size()));
        }
        _flowerPaTb.emplace_back(petals.stopSystem());
    }
}

void S_cable_car::openFlowerParticle() {
    for (const Ref<Particles>& petals : _flowerPaTb) {
        petals->resetSystem();
    }
}

void S_cable_car::closeFlowerParticle() {
    for (const Ref<Particles>& petals : _flowerPaTb) {
        petals->stopSystem();
    }
}

void S_cable_car::clickFeedback() {
    S_base_cable_car::clickFeedback();
    flowerAct();
}

// Each flower turns 200 to 350 degrees in 1.33 to 2 seconds, so they come to rest one by one.
void S_cable_car::flowerAct() {
    openFlowerParticle();
    for (const Ref<Sprite>& flower : _flowerTb) {
        const int angle = RD::number(200, 350);
        Steps turn{easing(Ease::SineOut, rotateBy(RD::number(20, 30) / 15.0, angle))};
        // One flower is enough to end the petals, whichever finishes last.
        if (flower == _flowerTb.front()) {
            turn.push_back(fn([this] { closeFlowerParticle(); }));
        }
        flower->line(turn);
    }
}

void S_cable_car::onExitTransitionStart() {
    // Empties the list before the emitters are removed, so no later call can reach them through
    // it.
    for (const Ref<Particles>& petals : std::exchange(_flowerPaTb, {})) {
        petals.remove();
    }
}

}  // namespace daytrip::parkcomplex
