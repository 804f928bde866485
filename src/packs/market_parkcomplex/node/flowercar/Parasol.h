#pragma once

#include "engine/scene/Sprite.h"

namespace daytrip::parkcomplex {

/// The flower car's parasol: a striped top that spins, with tassels that ride round its rim.
class Parasol {
public:
    void load(Node& car);

    /// Turns the top clockwise, and the tassels with it.
    void spin(double degrees);
    /// Start and end its bobbing.
    void openUmbrellaAct();
    void closeUmbrellaAct();

private:
    Ref<Sprite> _umbrellaStick;
    Ref<Sprite> _umbrellaBase;  ///< Unseen; it carries the top in front of the dancers.
    Ref<Sprite> _umbrella;
    std::vector<Ref<Sprite>> _spikeTb;
};

}  // namespace daytrip::parkcomplex
