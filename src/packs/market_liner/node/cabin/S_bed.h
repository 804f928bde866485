/*
 * Declares a drop target that keeps its two sleepers apart from the things lying on top, and that
 * also answers touches on its quilt.
 */
#pragma once

#include <array>

#include "host/base/S_bed_lateral.h"

namespace daytrip {
class DynamicNode;
}

namespace daytrip::liner {

/// The double bed. Two sleepers lie under its quilt, and small things rest on top.
class S_bed final : public S_bed_lateral {
public:
    static constexpr std::string_view TAG = "S_bed";

    explicit S_bed(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    Rect dropArea() const override;
    void nodeTouchBegan(Movable& node) override;
    void roleTouchBegan(Role& role) override;
    bool canBeTouch(Point world) const override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;

private:
    enum Slot { Left, Right };

    static bool isNodeCanSleep(Movable& node);
    // Returns false, with the node unchanged, when the slot chosen for `pos` is taken.
    bool dealWithRoleNode(Point pos, Movable& node);
    static void partNodeFall(Movable& node);
    bool judgeDynamicNode(Point pos, Movable& node);
    void initSleepEvnet(Movable& node);
    void sleepEvnet(Movable& node, Slot slot);
    void stopSleepEvent(const Movable& node);
    // Call it before reading `_sleepMouthPos`, which holds the place of one slot at a time.
    void setSleepMouthPosByIndex(Slot slot);
    void feedBack();

    // Indexed by Slot; an empty Ref means that the place is free.
    std::array<Ref<Movable>, 2> _sleepers;
    Ref<Sprite> _quilt;
    Point _beganPos;
};

}  // namespace daytrip::liner
