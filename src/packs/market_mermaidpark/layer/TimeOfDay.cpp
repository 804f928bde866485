/*
 * Turns the park from day to night by way of a short dusk, and straight back to day. Both ways
 * store the new time, then fade the lists filled in Scenery.cpp and tell the items in
 * `_night_S_node`.
 */
#include "packs/market_mermaidpark/layer/MainLayer.h"

#include "host/Kit.h"

namespace daytrip::mermaidpark {
namespace {

constexpr SoundId kNightfall{26109063};
constexpr SoundId kDaybreak{26109064};
constexpr SoundId kInsects{26109065};
constexpr double kDuskTint = 20;

}  // namespace

void showNightPicture(const Ref<Node>& picture, double opacity) {
    if (picture) {
        picture->show().line({fadeTo(1, opacity)});
    }
}

void hideNightPicture(const Ref<Node>& picture) {
    if (picture) {
        picture->line({fadeTo(1, 0), hideSelf()});
    }
}

void Main::toNight() {
    changeTime(1);
    soundEffect::playEffectsfx(kNightfall);
    // Dusk starts at 0.1 s and is full at 0.6 s, when the night begins to rise. Day and dusk
    // pieces wait until 1.1 s and are gone at 1.6 s, so there is no gap between the pictures.
    line({delay(0.1), fn([this] { duskEffect(); }), delay(0.5), fn([this] { nightEffect(); })});
}

void Main::toDay() {
    soundEffect::playEffectsfx(kDaybreak);
    changeTime(0);
    daytimeEffect();
}

void Main::changeTime(int dayOrNight) {
    letRadioPlay(false);
    // Stored while the radio is off, so the new time is already in place when it starts again.
    storeDayOrNight(dayOrNight);
    letRadioPlay(true);
}

void Main::duskEffect() {
    for (const Ref<Node>& node : _duskBgNode) {
        node->show().line({fadeTo(0.5, 255)});
    }
    _duskMask->show().line({fadeTo(0.5, kDuskTint)});
}

void Main::nightEffect() {
    // The voice is started on the first night only; later nights fade the same handle in again.
    if (!_sfx26109065) {
        _sfx26109065 = soundEffect::playEffectsfx(kInsects);
    }
    sound::voiceFadeIn(*_sfx26109065, 1);

    Node& darkness = *_bg->_mask;
    // The mask's own opacity is the goal of the fade, so it is read before it is set to 0.
    const double opacity = darkness.opacity();
    darkness.opacity(0).show().line({easing(Ease::SineIn, fadeTo(0.5, opacity))});

    for (const Ref<Node>& node : _dayBgNode) {
        node->line({delay(0.5), fadeOut(0.5), hideSelf()});
    }
    for (const Ref<Node>& node : _duskBgNode) {
        node->line({delay(0.5), fadeTo(0.5, 0)});
    }
    for (const Ref<Node>& node : _nightBgNode) {
        showNightPicture(node);
    }
    tellNightItems(&NightItem::night);
}

void Main::daytimeEffect() {
    if (_sfx26109065) {
        sound::voiceFadeTo(*_sfx26109065, 0, 1);
    }
    Node& darkness = *_bg->_mask;
    // The last step's opacity is read while the list is built, before the fade runs. A mask at 90
    // fades to 0, is hidden and gets its 90 back for the next night.
    darkness.line({easing(Ease::SineIn, fadeOut(0.5)), hideSelf(), fadeTo(0, darkness.opacity())});

    for (const Ref<Node>& node : _nightBgNode) {
        node->line({fadeOut(0.5), hideSelf()});
    }
    for (const Ref<Node>& node : _dayBgNode) {
        node->show().line({fadeIn(0.5)});
    }
    tellNightItems(&NightItem::daytime);
    _duskMask->show().line({fadeTo(0.5, kDuskTint), fadeTo(0.5, 0), hideSelf()});
}

void Main::tellNightItems(void (NightItem::*change)()) {
    for (const Ref<Item>& item : _night_S_node) {
        // Empty entries and items that are no `NightItem` are passed over.
        if (NightItem* follower = item ? item->as<NightItem>() : nullptr) {
            (follower->*change)();
        }
    }
}

}  // namespace daytrip::mermaidpark
