#pragma once

#include <functional>

#include "host/item/Pet.h"

namespace daytrip {

/// A bird that visits a perch. While it flies it cannot be caught and is not saved.
class Bird final : public Pet {
public:
    using Pet::Pet;

    void loadOther() override;

    /// Flies off into the distance and is gone.
    void birdFlyLeaveAct(std::function<void()> done);
    /// Flies to `target` in its parent's space, growing to its size. It is saved wherever `done`
    /// has put it.
    void birdFlyEnterAct(Point target, std::function<void()> done);

private:
    void takeOff(double towardsX);
    void settleDown();

    ActionHandle _flapping;
};

}  // namespace daytrip
