#pragma once

#include <set>
#include <string>
#include <vector>

#include "drive/Driver.h"

namespace daytrip {

/// One floor of a place.
struct Stop {
    std::string place;
    int floor = 1;
};

/// Every scene of the build.
std::vector<Stop> allStops();

/// How many times longer than in an ordinary run the endurance tests go on: DAYTRIP_SOAK, else 1.
int soakFactor();
/// What their random choices start from: DAYTRIP_SEED, else 1.
int soakSeed();

/// The ids of all roles in the save, wherever they are.
std::set<std::int64_t> savedRoles(const Store& store);

/// What is wrong with the running place: a record with no node or with two, a role with no record,
/// a member of the cast twice, or something that lies beyond where the view can go.
std::vector<std::string> faultsOfPlace(Driver& game);

/// The roles and things on the floor that no finger gets at, even with the loose things in front of
/// them taken away. It moves the view.
std::vector<std::string> beyondTheFinger(Driver& game);

}  // namespace daytrip
