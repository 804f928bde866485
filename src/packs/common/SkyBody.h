#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

/// What the sun and the moon share. One of them hangs at the top of the screen while the world
/// scrolls by; a tap sends it away, turns day to night or back, and brings the other one in.
class SkyBody : public StaticNode {
public:
    /// The z values of a place's sky, or none where a body keeps the z that it has.
    struct Depths {
        std::optional<double> shown;
        std::optional<double> tapped;
        std::optional<double> entering;
        bool stepsForward = false;  ///< Takes the shown z 0.9 s into an entry.
    };

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch&) override {}
    void onTouchEnded2(const Touch&) override {}

    virtual void enter();
    /// Starts and stops the pin that holds the body at its place on the screen.
    void openListen();
    void closeListen();

protected:
    SkyBody(const Params& params, bool isMoon);

    virtual Depths depths() const;
    /// Where the pin holds the body, on the screen.
    virtual Point pinPoint() const;
    /// Asks the place for the time of day that follows this body's.
    virtual void changeTime();
    /// Changes the time and brings the other body in.
    virtual void handOver();
    SkyBody& partner() const;
    /// What the body has only while it is shown.
    virtual void showRadiance() = 0;
    virtual void removeRadiance() = 0;

    Point _enterPos;
    Point _leavePos;

private:
    void takeDepth(std::optional<double> depth);
    void finishEntry();

    bool _isMoon;
    ActionHandle _action;
};

}  // namespace daytrip
