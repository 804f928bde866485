#pragma once

#include <optional>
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

/// A child takes a thing covered this much for gone.
constexpr double kMostlyCovered = 0.75;

/// Every scene of the build.
std::vector<Stop> allStops();

/// How many times longer than in an ordinary run the endurance tests go on: DAYTRIP_SOAK, else 1.
int soakFactor();
/// What their random choices start from: DAYTRIP_SEED, else 1.
int soakSeed();

/// A role or loose thing that lies on the floor by itself, not in or on an item.
bool liesOnTheFloor(Movable& node);

/// Whether a role or thing lies beyond where any view reaches, in or on an item that has taken it
/// there, as the quay slides away as the liner sets off: that item brings it back.
bool isCarriedAway(Movable& node);

/// Its type, id, holder and parameters, to name it in a fault.
std::string nameOf(const Record& record);

/// Of the records that a run kept in the end, those that the save it left holds otherwise, or not
/// at all, and those that it holds though the run had let them go; each named with how. A fixed
/// item's record is compared only in what the save holds of it, as what equals its row is left out.
std::vector<std::string> unsavedRecords(const std::vector<SharedRecord>& kept, const Store& saved);

/// The ids of all roles in the save, wherever they are.
std::set<std::int64_t> savedRoles(const Store& store);

/// What is wrong with the running place: a record with no node or with two, a role with no record,
/// a member of the cast twice, or something that lies beyond where the view can go.
std::vector<std::string> faultsOfPlace(Driver& game);

/// The roles and things on the floor that no finger gets at, even with the loose things in front of
/// them taken away. It moves the view.
std::vector<std::string> beyondTheFinger(Driver& game);

/// How much of a node's picture the world does not show, from 0 to 1: of the points where its own
/// pictures are painted, those where the frame stays the same when it is taken away, and when it is
/// drawn black, and those off the screen. The view is moved to it for the measure and back, as far
/// as the view can go, and what lies over the world, such as the buttons or what a finger carries,
/// is left out. Nothing when none of its pictures is painted. A part that has no picture of its
/// own, as a role's head, is measured over the pictures it is made of.
std::optional<double> shareCovered(Driver& game, Node& node);
/// The same when it is `least` or more, else nothing; a node that shows more takes a frame less.
std::optional<double> shareCoveredFrom(Driver& game, Node& node, double least);

}  // namespace daytrip
