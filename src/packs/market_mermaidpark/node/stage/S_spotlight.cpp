/*
 * Builds a lamp from separate sprites so that it can swing under a fixed bracket, and switches its
 * beams. Each switch changes the lamp's status and reports to the stage, which counts the lit
 * lamps to decide whether to glitter. The two lamp types share the code and take their
 * measurements from one table.
 */
#include "packs/market_mermaidpark/node/stage/S_spotlight.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/node/stage/S_stage.h"

namespace daytrip::mermaidpark {
namespace {

constexpr SoundId kOnSound{26104119};
constexpr SoundId kOffSound{26104114};
constexpr double kFadeSeconds = 0.15;

struct Model {
    int variants;
    Point anchor;
    double lift;
    Point bracket;
    Point beam;
    Point mirroredBeam;
};
// One row for each Type, in enum order, read with _type - 1.
constexpr Model kModels[] = {
    {3, {0.5, 1}, 0, {-12, -1}, {-120, -160}, {170, -160}},
    {1, {0.8, 0}, 20, {-10, -48}, {-140, 150}, {190, 155}},
};

}  // namespace

S_spotlight::S_spotlight(const Params& params)
    : StaticNode(params),
      _type(params["type"].integerIn(Ceiling, Floor, Ceiling)),
      _isFlipX(params["isFlipX"].flag()),
      _prePath(fmt::format("park/static/lamp/{}/", _type)) {
    _categoryName = "s_spotlight";
    _ignoreDetect = true;
    _tag = params["tag"].integerIn(1, kModels[_type - 1].variants, 1);
    _status = params["status"].integerIn(On, Off, On);
    _imgName = fmt::format("{}{}.png", _prePath, _tag);
}

void S_spotlight::loadOther() {
    const Model& model = kModels[_type - 1];
    // The node's own image is hidden and only supplies the measurements; the _lamp child is what
    // shows and turns.
    opacity(0);
    _lamp = D::img(_imgName).to(*this).anchor(model.anchor);
    // The lamp is placed by its anchor, which is also its pivot. A floor lamp measuring 100 by 80
    // turns about (80, 20).
    _lamp->p(cw() * model.anchor.x, ch() * model.anchor.y + model.lift);
    _bracket = D::img(_prePath + "bracket.png").to(*this, -1);
    _bracket->p(Point{cw(), ch() + model.lift} + model.bracket);
    _light = D::img(fmt::format("{}{}_2.png", _prePath, _tag)).to(*_lamp, 100).p(model.beam);
    if (_type == Ceiling) {
        _light2 = D::img(fmt::format("{}{}_3.png", _prePath, _tag)).to(*_lamp, 100).p(-170, -230);
    }
    if (_isFlipX) {
        dealWithFilp();
    }
    doRotateAction();
}

void S_spotlight::dealWithFilp() {
    _lamp->flipX(true);
    _bracket->flipX(true).px(_bracket->px() - 20);
    _light->flipX(true).p(kModels[_type - 1].mirroredBeam);
    if (_light2) {
        _light2->p(220, -230);
    }
}

void S_spotlight::initData() {
    // loadOther has already started the swing, so an unlit lamp has to be stopped here. The stage
    // is not told, as it counts the lit lamps itself when it loads.
    if (!isLit()) {
        showOff();
    }
}

void S_spotlight::onTouchBegan2(const Touch&) {
    // Further taps are ignored for the 0.2 seconds of the bounce.
    if (std::exchange(_isTouch, true)) {
        return;
    }
    line({scaleTo(0.1, 1.05 * _size), scaleTo(0.1, _size), fn([this] { _isTouch = false; })});
    isLit() ? closeLight() : openLight();
}

// Call this only for an unlit lamp: the stage adds one to its count without checking. In the same
// way, closeLight is for a lit one.
void S_spotlight::openLight(bool noSound) {
    changeStatus(On);
    doRotateAction();
    stageOf(*this).openLight();
    if (!noSound) {
        soundEffect::playEffectsfx(kOnSound);
    }
    fadeBeams({showSelf(), fadeIn(kFadeSeconds)});
}

void S_spotlight::closeLight(bool noSound) {
    if (!noSound) {
        soundEffect::playEffectsfx(kOffSound);
    }
    changeStatus(Off);
    showOff();
    // At once, so that the count and the status are always saved together.
    stageOf(*this).closeLight();
}

void S_spotlight::showOff() {
    _lamp->stopAllActions();
    fadeBeams({fadeOut(kFadeSeconds), hideSelf()});
}

void S_spotlight::fadeBeams(const Steps& fade) {
    for (const Ref<Sprite>& beam : {_light, _light2}) {
        if (beam) {
            // Old steps are stopped first; otherwise the hideSelf of an unfinished fade-out could
            // hide a beam that was just switched on. Floor lamps have no second beam.
            beam->stopAllActions().line(fade);
        }
    }
}

void S_spotlight::doRotateAction() {
    // A random 1.5 to 4 seconds for each half of the swing keeps the lamps out of step. A slower
    // lamp also swings wider: 2 seconds gives -3 degrees, 4 seconds gives -6.
    const double t = N::random(15, 40) * 0.1;
    _lamp->cycle({rotateTo(t, -1.5 * t), rotateTo(t, 5)});
}

}  // namespace daytrip::mermaidpark
