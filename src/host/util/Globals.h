#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace daytrip {

/// The factor by which every pack scales its world root.
constexpr double MARKET_BG_SCALE2 = 1;
/// The screen's height over the 720 that the packs are laid out for.
constexpr double Y_FACTOR = 1;
constexpr std::string_view GAME_VERSION = "1.0.0";

/// How much wider than the narrowest screen this one is, on either side.
double X_OFFSET();
bool IS_LOW_DEVICE();
/// 1 at night, else 0. The main layer's `toNight` and `toDay` write it.
int WEATHER_DAY_OR_NIGHT();
inline bool isNight() {
    return WEATHER_DAY_OR_NIGHT() == 1;
}
/// Sets the time of day and stores it for all places.
void storeDayOrNight(int value);
/// The save folder, and the folder of the child's pictures inside it.
std::string PATH_STORE_APP();
std::string CAMERA_PHOTO_PATH();
/// Seconds of game time since the start; the clock for all that is timed.
double gameTime();

constexpr bool isios() {
    return false;
}
constexpr bool ismac() {
    return false;
}
constexpr bool iswindows() {
    return false;
}

/// The screen: 720 high, 1080 to 1600 wide, and the same for as long as a scene lasts.
namespace V {
constexpr double kHeight = 720;
constexpr double kNarrowest = 1080;
constexpr double kWidest = 1600;

Size fullSize();
inline double w() {
    return fullSize().width;
}
inline double h() {
    return fullSize().height;
}
inline double w_2() {
    return w() / 2;
}
inline double h_2() {
    return h() / 2;
}
}  // namespace V

namespace IO {
bool exists(std::string_view path);
}

namespace PH {
/// Joins two parts of a path with exactly one slash.
std::string combine(std::string_view folder, std::string_view name);
}  // namespace PH

}  // namespace daytrip
