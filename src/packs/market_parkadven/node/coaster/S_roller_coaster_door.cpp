#include "packs/market_parkadven/node/coaster/S_roller_coaster_door.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kTapSound{26102053};
constexpr double kPostX[] = {20, 220};
constexpr int kLamps = 5;
constexpr double kOpenSeconds = 0.2;
constexpr double kCloseSeconds = 0.3;
constexpr double kClimbSeconds = 0.3;

std::string pathOf(std::string_view name) {
    return fmt::format("parkadven/static/rollercoaster/door/{}.png", name);
}

class DoorLamp final : public Bulb {
public:
    DoorLamp() : Bulb(pathOf("lamp")) {
        D::img(pathOf("lamp1")).to(*this).p(center()).opacity(180);
        _glow = D::img(pathOf("lamp2")).to(*this).p(center()).opacity(0);
    }

    void openLight(double seconds) override { _glow->stopAllActions().line({fadeIn(seconds > 0 ? seconds : kOpenSeconds)}); }
    void closeLight(double seconds) override { _glow->stopAllActions().line({fadeOut(seconds > 0 ? seconds : kCloseSeconds)}); }

private:
    Ref<Sprite> _glow;
};

void lampTwinkleAction(const Bulbs& post, int counter) {
    post[counter % kLamps]->openLight();
    post[(counter + 3) % kLamps]->closeLight();
}

}  // namespace

S_roller_coaster_door::S_roller_coaster_door(const Params& params) : StaticNode(params), _isOpen(params["isOpen"].flag(true)) {
    _categoryName = "S_roller_coaster_door";
    _imgName = pathOf("1");
    _status = params["status"].integerIn(Chase, Twinkle, Twinkle);
}

void S_roller_coaster_door::loadOther() {
    for (std::size_t post = 0; post < _posts.size(); ++post) {
        for (int i = 0; i < kLamps; ++i) {
            _posts[post].emplace_back(make<DoorLamp>());
            _posts[post].back()->to(*this, 1000).p(kPostX[post], 57 + 70 * i);
        }
    }
}

void S_roller_coaster_door::onEnterTransitionFinish() {
    if (_isOpen) { horseAction(); }
}

void S_roller_coaster_door::touchEvent() {
    _isOpen = !_isOpen;
    if (_isOpen) {
        _status = _status == Chase ? Twinkle : Chase;
        horseAction();
    } else {
        stopHorseAction();
    }
    saveParam("isOpen", _isOpen);
    saveParam("status", _status);
    tapSquash(kTapBounce, kTapSound);
}

void S_roller_coaster_door::horseAction() {
    if (_status == Chase) {
        _counter = 0;
        _horseAct = cycle({fn([this] { climbOneLamp(); }), delay(kClimbSeconds)});
        return;
    }
    for (const Bulbs& post : _posts) { Tool::lightTwinkEffect(post, true, 0); }
}

void S_roller_coaster_door::climbOneLamp() {
    for (const Bulbs& post : _posts) { lampTwinkleAction(post, _counter); }
    _counter = _counter % kLamps + 1;
}

void S_roller_coaster_door::stopHorseAction() {
    _horseAct.stop();
    for (const Bulbs& post : _posts) {
        for (const Ref<Bulb>& lamp : post) {
            lamp->stopAllActions();
            lamp->closeLight();
        }
    }
}

}  // namespace daytrip::parkadven
