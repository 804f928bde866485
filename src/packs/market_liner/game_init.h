#pragma once

#include <array>

#include "host/shell/Pack.h"

namespace daytrip::liner {

/// The z of the quay's display, the ship's display, things on the quay and things on the ship.
constexpr std::array<double, 4> LINER_ZORTB{-99999, -99990, -99985, -99980};

enum class TimeType { Day, Dusk, Night };
enum class WeatherType { Normal, Rain, Snow };

/// The pack's globals, which last for the run.
class Game final : public kv::GameBase {
public:
    bool LINER_IS_MOVE = false;
    TimeType LINER_TIME_TYPE = TimeType::Day;
    WeatherType LINER_WEATHER_TYPE = WeatherType::Normal;
    double LINER_WEATHER_TYPE_START_TIME = 0;
    double LINER_WEATHER_TYPE_DURATION = 0;
    std::string RECORD_SOUND_PATH;
};

Game& game();

const Pack& pack();
/// The classes that the layout's rows may name.
ItemTypes itemTypes();

}  // namespace daytrip::liner
