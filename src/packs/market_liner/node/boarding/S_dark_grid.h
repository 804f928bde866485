#pragma once

#include <array>

#include "packs/market_liner/node/Storage.h"

namespace daytrip {
class S_normal;
}

namespace daytrip::liner {

/// The locker under the deck, for rings and vests. A tap slides its two doors.
class S_dark_grid final : public Storage {
public:
    static constexpr std::string_view TAG = "S_dark_grid";

    explicit S_dark_grid(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override;

    void openDoor(bool noSnd = false);
    void closeDoor(bool noSnd = false);

private:
    void loadBase();
    void loadDoor();
    void loadMask();
    void doorEvent(Point world);
    /// Saves the state, and gives the touches to the strips (open) or to the big mask (closed).
    void doorOverEvent();
    bool isDoorMove() const;
    void sendToFloor(Movable& node, Point foot);

    std::array<Ref<Sprite>, 2> _doorTb;
    std::array<Ref<S_normal>, 2> _closeTouchAreaTb;
    Ref<S_normal> _touchMask;
    bool _isOpen;
};

}  // namespace daytrip::liner
