#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"

namespace daytrip {

/// Watches every step of play, from now on, for the roles and things that come to rest on the
/// floor, and notes those that a child would take for gone: three quarters of them or more covered
/// by what is drawn in front once they have come to rest, and still where they landed and so
/// covered a while later. The same goes for what already lay on that floor and is so covered only
/// since a thing came to rest in front of it. What a ride only passes in front of is seen again in
/// between, and what an item carries out of every view, as the liner's quay as it sets off, is
/// judged once it has brought it back.
class LandingWatch {
public:
    explicit LandingWatch(Driver& game);
    ~LandingWatch();
    LandingWatch(const LandingWatch&) = delete;
    LandingWatch& operator=(const LandingWatch&) = delete;

    const std::vector<std::string>& hidden() const { return _hidden; }

private:
    /// A node on the floor, and where it landed.
    struct Lying {
        Ref<Movable> node;
        Ref<Node> floor;
        Point landed;

        /// Whether it still lies where it landed.
        bool stays() const;
    };
    /// One that has landed, until its parts have ended their landing motion.
    struct Landing : Lying {
        int stepsLeft;
    };
    /// One that lies covered.
    struct Suspect : Lying {
        std::string fault;
        int looksLeft;
        int stepsToLook;
    };

    void step();
    /// Judges a node that has come to rest, and the others on its floor that it may cover.
    void judge(Movable& node);
    void suspect(Movable& node, double covered, std::string_view why);
    void lookAgain(Suspect& suspect);

    Driver& _game;
    std::vector<Ref<Movable>> _falling;
    std::vector<Landing> _landings;
    std::vector<Suspect> _suspects;
    std::vector<std::string> _hidden;
};

}  // namespace daytrip
