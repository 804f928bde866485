#pragma once

#include "engine/audio/SoundHandle.h"
#include "packs/market_liner/node/tanks/Tank.h"

namespace daytrip::liner {

/// The tall aquarium of the restaurant. What does not float rests on a rock or sinks to the sand.
class S_aquarium final : public Tank {
public:
    static constexpr std::string_view TAG = "S_aquarium";

    explicit S_aquarium(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;
    void roleTouchBegan(Role& role) override;
    void onExitTransitionStart() override;

    /// Ends the last sound of this kind and, with `open` 1, plays the one of `tag` (1 or 3).
    void playParticleSound(int tag, int open);

private:
    bool isAfloat(const Movable& node) const override;
    void onDriftEnded(Movable& node) override;
    /// The index of the rock or sand that the point lies on.
    static std::optional<std::size_t> getPutPoint(Point pos);
    /// Where the node comes to lie on the outline of the sand below it.
    std::optional<Point> getFloorPos(const Movable& node) const;
    void placeToAquarium(Movable& node, Point pos, std::optional<Point> sinkPoint);
    static void setIgnoreDetct(Role& role, bool ignore);
    void sink(Movable& node, Point from, Point end);

    Value::List _particleIndex;
    SoundHandle _soundIndex;
};

}  // namespace daytrip::liner
