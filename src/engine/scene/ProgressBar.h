#pragma once

#include "engine/scene/Sprite.h"

namespace daytrip {

/// A sprite that shows only a share of its picture, growing from one edge.
class ProgressBar : public Chained<ProgressBar, Sprite> {
public:
    enum class Grows { Up, Down, Right, Left };

    explicit ProgressBar(std::string_view path, Grows direction = Grows::Up);

    /// Kept within 0 to 100; 100 at first.
    ProgressBar& setPercentage(double percentage);
    double percentage() const { return _percentage; }

protected:
    void draw(DrawList& list, const Affine& toScreen, double alpha) override;

private:
    Rect shownPart() const;

    Grows _direction;
    double _percentage = 100;
};

}  // namespace daytrip
