/*
 * Skews a plant to and fro; each way takes 1 to 2 s, drawn once per call.
 */
#include "packs/common/Plants.h"

#include "host/util/Chance.h"

namespace daytrip {

void naturalPlantBreathe(Node& plant, double amplitude) {
    const double there = RD::number(10, 20) / 10.0;
    const double back = RD::number(10, 20) / 10.0;
    plant.cycle({skewTo(there, amplitude, 0), skewTo(back, -amplitude, 0)});
}

}  // namespace daytrip
