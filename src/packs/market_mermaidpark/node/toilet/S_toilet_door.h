#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

/// The booth's door. A tap opens or closes it; closed, its frame shows whether somebody is inside.
class S_toilet_door final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_toilet_door";
    enum Use { Vacant = 1, InUse = 2 };

    explicit S_toilet_door(const Params& params);

    void initData() override;
    void onTouchBegan2(const Touch&) override { doorEvent(); }
    bool staticJudgeNode(Movable& node) override;

    /// Sets the use status, or swaps it. The frame shows it from the next closing on.
    void changeStatus(std::optional<Use> status = {});
    /// Whether the door is open and the bowl behind it has taken the node.
    bool offerToBowl(Movable& node) const;

private:
    enum Status { Open = 1, Closed = 2 };

    std::string closedPicture() const;
    void doorEvent();
    void openDoor();
    void closeDoor();

    int _useStatus;
    bool _isDoorMove = false;
};

}  // namespace daytrip::mermaidpark
