/*
 * Supplies pictures and timings for the lantern shapes with tags 2 to 5, which the base class
 * plays.
 */
#include "packs/market_parkadven/node/lamps/S_lantern1.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr int kSteadyTag = 4;
constexpr int kSlowTag = 5;

}  // namespace

S_lantern1::S_lantern1(const Params& params) : Lantern(params) {
    _categoryName = "s_lantern1";
    _tag = params["tag"].integerIn(2, 5, 2);
    _imgName = fmt::format("parkadven/static/lantern/{}.png", _tag);
}

std::string S_lantern1::lightPicture() const {
    return fmt::format("parkadven/static/lantern/{}_1.png", _tag);
}

std::optional<double> S_lantern1::twinkleDelay() const {
    // Tags 2, 3 and 5 wait 0, 0.15 and 0.45 seconds, so they start one after another; tag 4 never
    // twinkles.
    return _tag == kSteadyTag ? std::nullopt : std::optional((_tag - 2) * 0.15);
}

Lantern::Twinkle S_lantern1::twinkle() const {
    return _tag == kSlowTag ? Twinkle{0.4, 0.3, 0.45} : Twinkle{0.3, 0.25, 0.25};
}

Step S_lantern1::warmUp() const {
    // The closing fadeIn matters: the steps before it leave the light dark.
    return A::line({fadeTo(0.5, 200), fadeOut(0.1), fadeTo(0.1, 200), fadeOut(0.1), fadeIn(0.1)});
}

}  // namespace daytrip::parkadven
