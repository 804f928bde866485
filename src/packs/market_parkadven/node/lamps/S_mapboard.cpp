/*
 * Frames a board with two columns of nine lamps and runs them either as a chase or as a twinkle.
 * Each accepted touch flips _isOpen; turning on also switches _status to the other effect, while
 * turning off stops both. The two values are saved together, so a rebuilt board resumes the same
 * effect, or stays dark and knows which one comes next. The lamps must be loaded before the board
 * enters the scene, because an open board starts its effect there.
 */
#include "packs/market_parkadven/node/lamps/S_mapboard.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kTapSound{26102052};
constexpr std::size_t kLampsInColumn = 9;
constexpr Point kLampPlaces[2][kLampsInColumn] = {{{39.37, 144.39},
                                                   {15.39, 140.51},
                                                   {8.47, 116.32},
                                                   {8.08, 92.83},
                                                   {8.92, 67.54},
                                                   {9.10, 43.77},
                                                   {18.02, 22.49},
                                                   {49.60, 18.45},
                                                   {77.41, 18.45}},
                                                  {{148.50, 141.75},
                                                   {172.03, 138.20},
                                                   {176.17, 114.56},
                                                   {176.20, 88.15},
                                                   {176.29, 62.90},
                                                   {175.10, 39.76},
                                                   {162.34, 20.84},
                                                   {134.93, 19.45},
                                                   {106.74, 19.31}}};

std::string partPath(std::string_view name) {
    return fmt::format("parkadven/static/mapboard/{}.png", name);
}

// Stacks a tinted unlit picture under a lit one whose opacity starts at zero. Lighting and putting
// out only fade the upper picture.
class FrameLamp final : public Bulb {
public:
    FrameLamp() : Bulb(partPath("lamp")) {
        D::img(partPath("off")).to(*this).p(center()).color({252, 151, 124});
        _open = D::img(partPath("on")).to(*this, 9999).p(center()).opacity(0);
    }

    void openLight(double seconds) override {
        // A duration of zero or less selects the default fade. Stopping the earlier fade first
        // keeps two fades from pulling at the same opacity.
        _open->stopAllActions().line({fadeIn(seconds > 0 ? seconds : 0.2)});
    }

    void closeLight(double seconds) override {
        _open->stopAllActions().line({fadeOut(seconds > 0 ? seconds : 0.3)});
    }

private:
    Ref<Sprite> _open;
};

}  // namespace

S_mapboard::S_mapboard(const Params& params)
    : StaticNode(params), _isOpen(params["isOpen"].flag(true)) {
    _categoryName = "s_mapboard";
    _ignoreDetect = true;
    _status = params["status"].integerIn(Marquee, Twinkle, Twinkle);
}

void S_mapboard::loadOther() {
    contentSize({190, 154});
    D::img(partPath("shadow")).to(*this, -10).anchor(0, 0);
    loadLight(D::img(partPath("1")).to(*this, 1).anchor(kFoot).p(95, 0));
}

void S_mapboard::loadLight(Node& board) {
    for (std::size_t side = 0; side < _lampTb.size(); ++side) {
        for (const Point place : kLampPlaces[side]) {
            _lampTb[side].emplace_back(make<FrameLamp>());
            _lampTb[side].back()->to(board, 9999).p(place);
        }
    }
}

void S_mapboard::onEnterTransitionFinish() {
    if (_isOpen) {
        horseAction();
    }
}

void S_mapboard::onTouchBegan2(const Touch&) {
    // The exchange marks the board busy and tells whether it already was, so touches within half a
    // second of an accepted one are dropped.
    if (std::exchange(_isTouch, true)) {
        return;
    }
    soundEffect::playEffectsfx(kTapSound);
    actionFn::slowAction(*this, 0.09, 1);
    touchEvent();
    plan([this] { _isTouch = false; }, 0.5);
}

void S_mapboard::touchEvent() {
    _isOpen = !_isOpen;
    if (_isOpen) {
        // The effect changes only on the way on. From a lit Twinkle, the first tap darkens the
        // board, the second starts Marquee, and the fourth brings Twinkle back.
        _status = _status == Marquee ? Twinkle : Marquee;
        horseAction();
    } else {
        stopHorseAction();
    }
    saveState();
}

void S_mapboard::horseAction() {
    if (_status == Twinkle) {
        for (const Bulbs& column : _lampTb) {
            Tool::lightTwinkEffect(column, true, 0);
        }
        return;
    }
    // One lap takes nine steps of 0.3 seconds, 2.7 seconds in all, and both columns move at the
    // same index. The steps may hold references to the columns because these are members of the
    // board.
    Steps lap;
    for (std::size_t index = 0; index < kLampsInColumn; ++index) {
        for (const Bulbs& column : _lampTb) {
            lap.push_back(fn([this, &column, index] { lampTwinkleAction(column, index); }));
        }
        lap.push_back(delay(0.3));
    }
    _horseAct = cycle(lap);
}

// A gap of three dark lamps runs ahead of the one that lights.
void S_mapboard::lampTwinkleAction(const Bulbs& column, std::size_t index) {
    column[index]->openLight(0.2);
    // The remainder wraps the gap round the column: when lamp 7 lights, lamp 1 goes out, leaving
    // 8, 0 and 1 dark.
    column[(index + 3) % kLampsInColumn]->closeLight(0.1);
}

void S_mapboard::stopHorseAction() {
    _horseAct.stop();
    // Stopping the lap does not end fades or effects already running on single lamps, so each lamp
    // is stopped before it is put out.
    for (const Bulbs& column : _lampTb) {
        for (const Ref<Bulb>& lamp : column) {
            lamp->stopAllActions();
            lamp->closeLight();
        }
    }
}

void S_mapboard::saveState() {
    saveParam("isOpen", _isOpen);
    saveParam("status", _status);
}

}  // namespace daytrip::parkadven
