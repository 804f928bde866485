#pragma once

#include <string>

namespace daytrip::bench {

/// Starts the game and goes from place to place; answers a few lines on the time to the picker, the
/// growth of memory and the rate of saving. It opens its own window, so no other may be open.
std::string measureWholeGame(int placeChanges);

}  // namespace daytrip::bench
