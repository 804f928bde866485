#pragma once

#include <span>

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

/// A cubicle's curtain on its rings. Open, it lets taps and drops through to the room; shut, a tap
/// opens it and whatever is dropped on it slides to the floor.
class Curtain : public StaticNode {
public:
    enum OpenTag { Open = 1, Shut = 2 };

    explicit Curtain(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    bool isSolidAt(Point world) const override { return isTouchInside(world); }
    bool staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override;

    // All three do nothing while the curtain moves.
    void doorEvent();
    void closeDoor();
    void openDoor();

protected:
    /// At load, and as each move begins.
    virtual void setOpenTag(int openTag);
    /// Once it hangs still across the room.
    virtual void onShut() {}

private:
    void closeRings(bool isInit);
    void openRings(bool isInit);
    void moveRings(std::span<const double> places, double swing, bool isInit);
    void letThrough(bool open);

    int _openTag;
    bool _canMove = true;
    Ref<Sprite> _curtain;
    std::vector<Ref<Sprite>> _ringList;
    std::vector<Ref<Sprite>> _ringList2;  ///< The rings' rear halves.
};

}  // namespace daytrip::parkwater
