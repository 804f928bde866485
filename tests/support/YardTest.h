#pragma once

#include "host/base/S_base_ctr.h"
#include "support/PlayTest.h"

namespace daytrip {

/// A controller whose ride notes what it is told.
class YardCtr final : public S_base_ctr, public Ride {
public:
    using S_base_ctr::S_base_ctr;

    Ride* targetMachine() override { return this; }
    void turnOn() override { told += "on "; }
    void turnOff() override { told += "off "; }
    void changeSpeed() override { told += "speed "; }

    std::string told;
};

/// Plays in "yard", a small place of the tests' own with no cast: 3000 wide, its floor from y 20 to
/// 200 with a notch down to y 60 between x 1100 and 1300. Its rows are in support/res. A second,
/// "attic", has an empty layout and one holder in slot 7.
class YardTest : public PlayTest {
protected:
    YardTest();

    static Node& root() { return MivoTool::rootNode(); }
    Movable& cup() { return item<Movable>("D_cup"); }
};

}  // namespace daytrip
