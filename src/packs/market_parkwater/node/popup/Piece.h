#pragma once

#include "engine/scene/Sprite.h"

namespace daytrip::parkwater {

class FishingPopup;

/// A piece of the fishing game. It is always somewhere inside the pop-up, so it never outlives it.
class Piece : public Sprite {
public:
    explicit Piece(FishingPopup& main) : _main(main) {}

protected:
    FishingPopup& _main;
};

}  // namespace daytrip::parkwater
