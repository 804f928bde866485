#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

/// The misty cool cabinet in the shop's counter. Long things lie down to fit its two shelves.
class S_cabinet final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_cabinet";

    explicit S_cabinet(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;

private:
    struct Spot {
        Point foot;
        double z;
        bool lying = false;
    };

    std::optional<Spot> placeToCabinet(const Movable& node) const;
    static std::optional<Spot> onLowerShelf(const Movable& node, Point foot, Size size);
    static std::optional<Spot> onUpperShelf(const Movable& node, Point foot, Size size);
};

}  // namespace daytrip::parkwater
