#pragma once

#include "engine/scene/Sprite.h"
#include "packs/market_parkadven/node/coaster/PathConfig.h"

namespace daytrip::parkadven {

/// One link of the chain of lamps that runs inside the coaster's track.
class LightBlock final : public Sprite {
public:
    static constexpr int kCount = 98;

    /// `number` counts from 1 along the track and gives the lamp its first colour.
    explicit LightBlock(int number);

    void placeAt(const PathRow& place);
    /// Lights up for a moment, as a car passes.
    void blockOpenLamp();
    /// Ends such a moment and fades the lamp to an opacity that it keeps.
    void fadeLamp(double seconds, double opacity);
    void changeColor(int colorIndex);

    Point _nowPos;         ///< Its point on the track.
    int _colorIndex;       ///< 1 to 6.
    bool _isOpen = false;  ///< Its lamp is coming up for a car.

private:
    Ref<Sprite> _lamp;
};

}  // namespace daytrip::parkadven
