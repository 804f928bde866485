#pragma once

#include "engine/scene/Node.h"

namespace daytrip::liner {

/// A square of the night sky with a hundred twinkling stars. The sky has too many for each to run
/// actions, so a block works their look out from the clock, and only while it can be seen.
class StarBlock final : public Node {
public:
    static constexpr double kSide = 1200;

    void onRender() override;

private:
    /// A value that goes down and up for ever.
    struct Pulse {
        double downSeconds;
        double upSeconds;

        static Pulse random();
        /// 1 at the top, 0 at the bottom.
        double at(double time) const;
    };
    struct Star {
        Ref<Node> node;
        double size;
        Pulse glow;
        Pulse swell;
    };

    void twinkle();

    std::vector<Star> _stars;
};

}  // namespace daytrip::liner
