#pragma once

#include <vector>

#include "host/base/S_normal.h"
#include "host/util/SoundId.h"
#include "packs/market_liner/node/Storage.h"

namespace daytrip::liner {

/// Storage behind doors that a tap slides, found as it was left. It counts as open only from the
/// end of the opening slide to the start of the closing one. A drag on it scrolls the world.
class SlidingCabinet : public Storage {
public:
    SlidingCabinet(const Params& params, SoundId openSound, SoundId closeSound);

    void onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override;

    /// Both do nothing while the doors move.
    void openDoor(bool noSnd = false);
    void closeDoor(bool noSnd = false);

protected:
    /// What a touch at this screen point does to the doors.
    virtual void doorEvent(Point world) = 0;
    /// The whole slide of one of `_doorTb`.
    virtual Step slideOpen(std::size_t door) const = 0;
    virtual Step slideShut(std::size_t door) const = 0;

    /// An invisible box whose touches count as touches on the cabinet.
    S_normal& creatMask(Size size, Point pos, double depth);
    /// Saves the state, and gives the touches to the strips (open) or to the big mask (closed).
    void doorOverEvent();
    bool isOnDoor(Point world) const;

    std::vector<Ref<Sprite>> _doorTb;
    std::vector<Ref<S_normal>> _closeTouchAreaTb;  ///< The strips by which open doors are shut.
    Ref<S_normal> _touchMask;
    bool _isOpen;

private:
    bool isDoorMove() const;

    SoundId _openSound;
    SoundId _closeSound;
};

}  // namespace daytrip::liner
