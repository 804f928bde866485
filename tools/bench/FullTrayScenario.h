#pragma once

#include "bench/Scenario.h"

namespace daytrip::bench {

/// The liner's first floor after hours of tapping its ice machine: 20,000 cubes in the tray, all
/// of them kept, as the save brings them back.
Entry fullTrayScenario();
/// The same with the machine's door open, and a cube taken from the tray and put back.
Entry openTrayScenario();
/// The first, in a window of 1920 x 1080, which shows the screen at 1.5 times its scale.
Entry scaledTrayScenario();

}  // namespace daytrip::bench
