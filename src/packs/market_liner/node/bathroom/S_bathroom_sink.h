#pragma once

#include "host/base/S_baseSink.h"

namespace daytrip::liner {

/// The wash basin, with a counter on either side of its bowl.
class S_bathroom_sink final : public S_baseSink {
public:
    static constexpr std::string_view TAG = "S_bathroom_sink";

    explicit S_bathroom_sink(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
    Rect dropArea() const override;
    void waterFlowsOut() override;
    void stopWater() override;

private:
    bool isInWater(Point pos) const override;
};

}  // namespace daytrip::liner
