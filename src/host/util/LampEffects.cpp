/*
 * Makes light patterns by giving each lamp its own line of timed steps: a first delay that sets
 * its place in the pattern, then a repeated round. No lamp waits for another, so the pattern holds
 * because one call starts all lines with rounds of equal length. The `Tool` effects switch a
 * `Bulb` through `blink`; the marquee swaps pictures on sprites.
 */
#include "host/util/LampEffects.h"

#include <fmt/format.h>

#include <algorithm>

namespace daytrip {
namespace {

constexpr double kTwinkleSeconds = 0.4;
constexpr double kChaseSeconds = 0.15;
constexpr double kFadeSeconds = 0.1;
constexpr int kShortTwinkle = 3;

/// One round of a lamp that is lit for `lit` seconds out of `round`.
Steps blink(Bulb& lamp, double lit, double round) {
    return {fn([&lamp] { lamp.openLight(kFadeSeconds); }), delay(lit),
            fn([&lamp] { lamp.closeLight(kFadeSeconds); }), delay(round - lit)};
}

}  // namespace

void Tool::lightTwinkEffect(const Bulbs& lamps, bool forever, double wait) {
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        lamps[i]->line({
            delay(wait + static_cast<double>(i % 2) * kTwinkleSeconds),
            A::cycle(blink(*lamps[i], kTwinkleSeconds, 2 * kTwinkleSeconds),
                     forever ? kForever : kShortTwinkle),
        });
    }
}

void Tool::lightRoundEffect(const Bulbs& lamps, const Chase& chase) {
    // The `min` keeps a single lamp from being lit for longer than its round, which would make the
    // dark delay in `blink` negative.
    const int count = static_cast<int>(lamps.size());
    // Each lamp burns on while the next one comes up, so that slow lamps reach full light.
    const double lit = std::min(2, count) * kChaseSeconds;
    for (int turn = 0; turn < count; ++turn) {
        // `%` keeps the sign in C++, hence the added `count`: with 5 lamps, first 1 and direction
        // -1, turn 1 gives -1, then 4, the last lamp.
        Bulb& lamp = *lamps[((chase.first - 1 + turn * chase.direction) % count + count) % count];
        lamp.line({
            delay(turn * kChaseSeconds),
            A::cycle(blink(lamp, lit, count * kChaseSeconds), chase.rounds),
            fn(turn == count - 1 ? chase.onFinish : nullptr),
        });
    }
}

void actionFn::lampTurnOn(const Marquee& marquee) {
    lampTurnOff(marquee);
    // With 4 groups and a speed of 1, group 3 waits 0.5 s, then shows for 0.25 s and is off for
    // 0.75 s.
    const double turn = marquee.speed / marquee.tagCount;
    for (const Marquee::Lamp& lamp : marquee.nodeTab) {
        const auto showing = [sprite = lamp.sprite](std::string path) {
            return fn([sprite, path = std::move(path)] { sprite->display(path); });
        };
        lamp.sprite->line({
            delay((lamp._tag - 1) * turn),
            A::cycle({showing(fmt::format("{}{}.png", marquee.imgPath, lamp._tag + 1)), delay(turn),
                      showing(marquee.offImg), delay(marquee.speed - turn)}),
        });
    }
}

void actionFn::lampTurnOff(const Marquee& marquee) {
    for (const Marquee::Lamp& lamp : marquee.nodeTab) {
        lamp.sprite->stopAllActions().display(marquee.offImg);
    }
}

}  // namespace daytrip
