#pragma once

#include <array>

#include "engine/scene/Sprite.h"

namespace daytrip::parkwater {

/// A score of up to three digits, centred on the node's position. A higher one changes nothing.
class ScoreDigits final : public Chained<ScoreDigits> {
public:
    ScoreDigits();

    void setScore(int score);

private:
    std::array<Ref<Sprite>, 3> _num;  ///< Units first.
};

}  // namespace daytrip::parkwater
