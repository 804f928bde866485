/*
 * Runs the levels of the fishing game: it builds the ring of holes, keeps it turning and refills
 * it when the popup's shared _turnTableFishes is empty. loadNextFishs stops the turning; half a
 * second later the clock is paused, the bonus icon appears, new fish grow in the holes and the
 * turning starts again at the new level's speed. Once the icon has flown to the time bar, the
 * bonus is fed in second by second and the count resumes.
 */
#include "packs/market_parkwater/node/popup/Turntable.h"

#include <cmath>

#include "engine/scene/Particles.h"
#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/popup/Fish.h"
#include "packs/market_parkwater/node/popup/FishingPopup.h"
#include "packs/market_parkwater/node/popup/TimeBar.h"
#include "packs/market_parkwater/node/popup/TurntableHole.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kNewFishSound{26135014};

/// Clockwise from the top, 60 degrees apart.
constexpr Point kHoles[] = {{2.3, 154.5},  {136.7, 70.1},   {128.1, -84.3},
                            {2.3, -152.7}, {-130.9, -81.8}, {-139.6, 64.8}};
constexpr int kTopLevel = 3;
constexpr int kBonusSeconds = 20;
constexpr double kGrowSeconds = 0.15;

}  // namespace

void Turntable::onRender() {
    centrePicture(*this, "popup/turntable", center(), -1).anchor(0.51, 0.46);
    loadTurntableHole();
    rotateAction();
}

void Turntable::loadTurntableHole() {
    for (const Point place : kHoles) {
        // The number of holes made so far gives the angle: 0 for the first, 60 for the second and
        // 300 for the sixth, in step with kHoles.
        TurntableHole& hole = make<TurntableHole>(_main, 60.0 * static_cast<double>(_holes.size()));
        hole.to(*this, 60).p(place).render();
        _holes.emplace_back(hole);
    }
}

void Turntable::rotateAction() {
    if (!_actionRotateBy) {
        // One 90-second turn covers 1200 degrees at level 1, 1800 at level 2 and 2700 at level 3.
        // A turn that is already running is left alone, so it must be stopped before a new level's
        // speed can take effect.
        _actionRotateBy = cycle({rotateBy(90, 800 * std::pow(1.5, _level))});
    }
}

void Turntable::loadNextFishs() {
    if (!_main._turnTableFishes.empty() || _main._timeBar->_isGameOver) {
        return;
    }
    stopRotateAction();
    line({delay(0.5), fn([this] {
              changeLevel();
              loadFishs();
              rotateAction();
          })});
}

void Turntable::changeLevel() {
    _level = std::min(_level + 1, kTopLevel);
    _main._timeBar->pause();
    loadTimeIcon();
    plan([this] { addTime(); }, 3);
}

void Turntable::loadTimeIcon() {
    Sprite& icon = centrePicture(_main, "popup/time/addtime_1", _main.center(), 2).scale(0.1);
    centrePicture(icon, "popup/time/addtime_2", icon.center());
    loadGiftLight(icon);
    Tool::createParticle("game_feituowei", icon)
        .z(-1)
        .p(icon.center())
        .setPositionType(Particles::PositionType::Free);
    // The steps up to the removal last 0.8 + 0.1 + 0.1 + 1 + 1 = 3 seconds, the same as
    // changeLevel's delay before addTime, so the bonus starts as the icon reaches the bar.
    icon.line({
        scaleTo(0.8, 1),
        scaleTo(0.1, 0.9),
        scaleTo(0.1, 1),
        delay(1),
        together({jumpTo(1, _main._timeBar->point(), 50), scaleTo(1, 0.5)}),
        removeSelf(),
    });
}

void Turntable::loadGiftLight(Node& node) {
    Sprite& rays = D::img("common/light2/4.png").to(node, -5).p(node.center()).scale(0);
    rays.line({scaleTo(0.3, 1.44), scaleTo(1, 1.08), scaleTo(0.4, 1.2)});
    rays.cycle({rotateBy(2.5, 360)});
    D::img("common/light2/5.png")
        .to(node, -5)
        .p(node.center())
        .cycle({scaleTo(0.5, 0.9), scaleTo(0.6, 0.8)});
}

void Turntable::addTime() {
    const TimeBar& bar = *_main._timeBar;
    if (bar._time + kBonusSeconds <= bar._totalTime && !bar._isGameOver) {
        _main.clearRed();
    }
    addTimeBar();
}

void Turntable::addTimeBar() {
    const auto addSecond = [this] {
        TimeBar& bar = *_main._timeBar;
        // The bonus never lifts the time above the total: from 50 of 60 seconds ten steps add a
        // second each, and the rest pass without effect before the count resumes.
        if (bar._time <= bar._totalTime - 1 && !bar._isGameOver) {
            bar.setTime(bar._time + 1);
        }
    };
    const auto resume = [this] {
        if (!_main._timeBar->_isGameOver) {
            _main._timeBar->resume();
        }
    };
    line({A::cycle({delay(kStepSeconds), fn(addSecond)}, kBonusSeconds), fn(resume)});
}

void Turntable::loadFishs() {
    _main._turnTableFishes.clear();
    soundEffect::playEffectsfx(kNewFishSound);
    for (int i = 0; const Ref<TurntableHole>& hole : _holes) {
        // The starts are 0.15 seconds apart, as long as one fish takes to grow, so the fish appear
        // one after another.
        plan([hole] { hole->loadFish().scale(0).line({scaleTo(kGrowSeconds, 1)}); },
             kGrowSeconds * ++i);
    }
}

}  // namespace daytrip::parkwater
