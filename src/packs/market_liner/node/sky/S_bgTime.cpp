// How the background shows day, dusk and night.

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/sky/S_bg.h"

namespace daytrip::liner {
namespace {
constexpr double kChangeSeconds = 0.5;

void changeFadeNode(Node& node, bool isShow, double time, bool direct, double delayTime = 0) {
    const double opacity = isShow ? 255 : 0;
    if (direct) {
        node.opacity(opacity);
    } else {
        node.line({delay(delayTime), fadeTo(time, opacity)});
    }
}
}  // namespace

// Only records the node; its look stays as it is until the next change of time.
void Bg::insertBgNode(Node& node, TimeLook look) {
    _bgNode.emplace_back(node, std::move(look));
}

void Bg::initTimeType() {
    changeTimeType(isNight() ? TimeType::Night : TimeType::Day, true);
}

// Both changes drop whatever look was still to come and step on from the time of day that they
// leave, so the look always ends at the stored value.

void Bg::toDay() {
    storeDayOrNight(0);
    _timeAct.stop();
    // Set to night only so that getWeatherEvent steps on to day.
    game().LINER_TIME_TYPE = TimeType::Night;
    getWeatherEvent();
}

void Bg::toNight() {
    storeDayOrNight(1);
    // A night step still waiting from toNight would otherwise run after a later change and move
    // the look on once more; toDay stops it for the same reason.
    _timeAct.stop();
    game().LINER_TIME_TYPE = TimeType::Day;
    getWeatherEvent();
    // The first step leads from day to dusk, and this one to night as soon as the dusk has had its
    // time to fade in.
    _timeAct = plan([this] { getWeatherEvent(); }, kChangeSeconds);
}

void Bg::getWeatherEvent() {
    using enum TimeType;
    const TimeType now = game().LINER_TIME_TYPE;
    changeTimeType(now == Day ? Dusk : now == Dusk ? Night : Day);
}

void Bg::changeTimeType(TimeType type, bool direct) {
    mainLayer().sendMessageTimeVariation(type);
    game().LINER_TIME_TYPE = type;
    changeFadeNode(*_starNode, type == TimeType::Night, kChangeSeconds, direct);
    changeBgNode(direct, kChangeSeconds, type);
}

// By day both overlays fade to 0 and uncover the day picture. A node registered with SeaMask must
// be a Sprite, or the cast throws.
void Bg::changeBgNode(bool direct, double time, TimeType type) {
    for (const auto& [node, look] : _bgNode) {
        if (const auto* mask = std::get_if<SeaMask>(&look)) {
            seaMaskEvent(dynamic_cast<Sprite&>(*node), mask->time, time, type, direct);
        } else if (const auto* overlays = std::get_if<Overlays>(&look)) {
            changeFadeNode(*overlays->_night, type == TimeType::Night, time, direct);
            changeFadeNode(*overlays->_dusk, type == TimeType::Dusk, time, direct);
        } else if (direct) {
            node->color(std::get<Tints>(look).at(type));
        } else {
            node->line({tintTo(time, std::get<Tints>(look).at(type))});
        }
    }
}

void Bg::seaMaskEvent(Sprite& mask, TimeType maskTime, double totalTime, TimeType type,
                      bool direct) {
    const Ref<Node> source = maskTime == TimeType::Night ? _sea._night : _sea._dusk;
    // Brings the opacity from 0..255 to 0..1. In a direct change this is the only reading, so the
    // sea's own entry must come before the mask's in _bgNode.
    mask.show().setProgramFloat("u_opa", source->opacity() / 255);
    if (direct) {
        return;
    }
    mask.onUpdate([=, mask = ref(mask), elapsed = 0.0](double dt) mutable {
        elapsed += dt;
        if (elapsed <= totalTime) {
            mask->setProgramFloat("u_opa", source->opacity() / 255);
        } else {
            // Ends on an exact 1 or 0, whatever the last reading was, and then needs no more
            // updates.
            mask->setProgramFloat("u_opa", type == maskTime ? 1 : 0).stopUpdate();
        }
    });
}

}  // namespace daytrip::liner
