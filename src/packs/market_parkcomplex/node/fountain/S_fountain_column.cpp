/*
 * Plays a jet of water as three runs of numbered frames on one hidden sprite: rise, loop and sink.
 * intactAct chains them through callbacks, and play() starts each run and keeps its handle. A
 * phase that is refused drops its callback, so the chain ends there. Rise and loop ask the
 * fountain's shared _canFountainAct first, while the sink does not, so that water can still go
 * down after a shut-off.
 */
#include "packs/market_parkcomplex/node/fountain/S_fountain_column.h"

#include "host/Kit.h"
#include "packs/market_parkcomplex/layer/MainLayer.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain.h"

namespace daytrip::parkcomplex {
namespace {

constexpr double kFrameSeconds = 0.1;

struct Look {
    Point position;
    double scale;
    int lastOfStart;
    int lastOfLoop;
    int lastOfEnd;
};
// Indexed by _tag - 1. The big jet rises on frames 1 to 3, loops on 4 to 7 and sinks on 8 to 13.
constexpr Look kLooks[] = {{{-5.2, -30.6}, 1.25, 3, 7, 13}, {{-3, 33}, 1, 5, 8, 16}};

bool waterMayPlay() {
    return mainLayer()._fountain->_canFountainAct;
}

}  // namespace

S_fountain_column::S_fountain_column(const Params& params)
    : StaticNode(params), _index(params["index"].integer(1)) {
    _categoryName = "s_fountain_column";
    _ignoreTouch = true;
    _ignoreDetect = true;
    _tag = params["tag"].integerIn(kBig, kSmall, kBig);
    _imgPath = fmt::format("parkcomplex/static/fountain/water_column/act{}/", _tag);
}

void S_fountain_column::onRender() {
    StaticNode::onRender();
    if (_tag == kBig) {
        mainLayer()._fountainColumn = this;
    }
}

void S_fountain_column::loadOther() {
    const Look& look = kLooks[_tag - 1];
    contentSize({1, 1});
    _waterColumn = D::img(_imgPath + "1.png").to(*this).p(look.position).scale(look.scale).hide();
}

void S_fountain_column::onExitTransitionStart() {
    StaticNode::onExitTransitionStart();
    _waterColumn->stopAllActions();
}

void S_fountain_column::intactAct(int count, Callback callback) {
    startAct([this, count, callback] {
        // Water that has been shut off while it rose sinks again at once.
        if (waterMayPlay()) {
            circleAct(count, [this, callback] { endAct(callback); });
        } else {
            endAct(callback);
        }
    });
}

void S_fountain_column::startAct(Callback callback) {
    if (waterMayPlay()) {
        play(_startAct, 1, kLooks[_tag - 1].lastOfStart, 1, std::move(callback));
        // The handle stays empty when play() found no frames, and then the sprite stays hidden.
        if (_startAct) {
            _waterColumn->show();
        }
    }
}

void S_fountain_column::circleAct(int count, Callback callback) {
    const Look& look = kLooks[_tag - 1];
    if (waterMayPlay()) {
        play(_circleAct, look.lastOfStart + 1, look.lastOfLoop, count, std::move(callback));
    }
}

void S_fountain_column::endAct(Callback callback) {
    const Look& look = kLooks[_tag - 1];
    play(_endAct, look.lastOfLoop + 1, look.lastOfEnd, 1, [this, callback] {
        _waterColumn->hide();
        if (callback) {
            callback();
        }
    });
}

void S_fountain_column::forceStop(Callback callback) {
    if (_startAct || _circleAct) {
        // Stop both before the sink starts, or two runs would set frames on the same sprite.
        _startAct.stop();
        _circleAct.stop();
        endAct(std::move(callback));
    }
}

void S_fountain_column::play(ActionHandle& act, int first, int last, int times, Callback callback) {
    const auto exists = [this](int frame) {
        return IO::exists(fmt::format("{}{}.png", _imgPath, frame));
    };
    if (act || !exists(first) || !exists(last)) {
        return;
    }
    // The small loop has first 6 and last 8, so 8 - 6 + 1 = 3 frames. The handle is emptied before
    // the callback runs, so the callback may start the same phase again.
    act = _waterColumn->line({
        A::cycle({imageRange(_imgPath, first, last - first + 1, kFrameSeconds)}, times),
        fn([&act] { act = {}; }),
        fn(std::move(callback)),
    });
}

}  // namespace daytrip::parkcomplex
