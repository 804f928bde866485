/*
 * Supplies one shared body picture, a light picture for each tag and randomly drawn timings to the
 * base class.
 */
#include "packs/market_parkadven/node/lamps/S_lantern2.h"

#include "host/Kit.h"

namespace daytrip::parkadven {

S_lantern2::S_lantern2(const Params& params) : Lantern(params) {
    _categoryName = "s_lantern2";
    _tag = params["tag"].integerIn(1, 3, 1);
    _imgName = "parkadven/static/lantern/1.png";
}

std::string S_lantern2::lightPicture() const {
    return fmt::format("parkadven/static/lantern/1_{}.png", _tag);
}

std::optional<double> S_lantern2::twinkleDelay() const {
    // Tags 1, 2 and 3 start at 0, 0.15 and 0.3 seconds.
    return (_tag - 1) * 0.15;
}

Lantern::Twinkle S_lantern2::twinkle() const {
    // Whole milliseconds are drawn and divided, so 700 becomes 0.7 seconds.
    return {RD::number(600, 800) / 1000.0, RD::number(500, 900) / 1000.0,
            RD::number(500, 700) / 1000.0};
}

Step S_lantern2::warmUp() const {
    return fadeIn(0.5);
}

}  // namespace daytrip::parkadven
