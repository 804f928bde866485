#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

class S_mountain;

/// A slot in the mountain's face. It holds any small thing, and lights for what its emblem shows.
class S_groove final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_groove";

    explicit S_groove(const Params& params);

    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;

private:
    enum Emblem { Flower = 1, SandCastle, Diamond };

    S_mountain& mountain() const;
    void createClippingNode();
    Sprite& loadEmblem(int look);
    void placeToGroove(Movable& node, std::optional<double> ratio = {}, bool noSound = false);
    /// By how much the node would have to be scaled to just fit the slot.
    double fitOf(const Movable& node) const;
    double getRatio(const Movable& node) const;
    bool matches(const Movable& node) const;
    void activation(Movable& node, bool noSound);
    static void fadeInEvent(Node& node);
    static void fadeOutEvent(Node& node);

    bool _isPlace;
    bool _isActive = false;
    bool _isFinsh = false;  ///< The saved piece is back in the slot.
    std::optional<double> _ratio;
    Ref<Node> _clip;
    Ref<Sprite> _logo;
    Ref<Sprite> _logoMask;
    Ref<Sprite> _frame;
    Ref<Sprite> _lightMask;
};

}  // namespace daytrip::mermaidpark
