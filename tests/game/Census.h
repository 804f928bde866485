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

/// How much of a node's picture the world does not show, from 0 to 1: of the points where its own
/// pictures are painted, those where the frame stays the same when it is taken away, and when it is
/// drawn black. The view is moved to it for the measure and back, and what lies over the world,
/// such as the buttons or what a finger carries, is left out. Nothing when it cannot be brought
/// wholly onto the screen.
std::optional<double> shareCovered(Driver& game, Movable& node);

/// Watches every step of play, from now on, for the roles and things that come to rest on the
/// floor, and notes those that a child would take for gone: three quarters of them or more covered
/// by what is drawn in front as they land, and still where they landed and so covered a while
/// later. What a ride only passes in front of is seen again in between.
class LandingWatch {
public:
    explicit LandingWatch(Driver& game);
    ~LandingWatch();
    LandingWatch(const LandingWatch&) = delete;
    LandingWatch& operator=(const LandingWatch&) = delete;

    const std::vector<std::string>& hidden() const { return _hidden; }

private:
    /// A node that landed covered.
    struct Suspect {
        Ref<Movable> node;
        Ref<Node> floor;
        Point landed;
        std::string fault;
        int looksLeft;
        int stepsToLook;
    };

    void step();
    void lookAgain(Suspect& suspect);

    Driver& _game;
    std::vector<Ref<Movable>> _falling;
    std::vector<Suspect> _suspects;
    std::vector<std::string> _hidden;
};

}  // namespace daytrip
