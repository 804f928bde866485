#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/util/LampEffects.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The popcorn machine. A tap starts it: it shakes, its lamps chase, and popcorn pops from the pot
/// and bounces about the glass box. After 5 s or another tap it all settles and the drawer opens.
class S_popcorn_machine final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_popcorn_machine";

    explicit S_popcorn_machine(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    void nodeTouchBegan(Movable& node) override;
    void onExitTransitionStart() override { saveParam("status", _status); }

    bool isRunning() const { return _status == Running; }
    /// A tap above the drawer: closes an open drawer, else starts or stops the machine.
    void press();
    void turnOn();
    void turnOff();

    // For the drawer
    void changeTouch(bool canTouch) { _canTouch = canTouch; }
    void changePopcornsTouch(bool canTouch);
    /// Moves all that lies in the machine; `move` ends `offset` from where it starts.
    void slideContents(const Step& move, Point offset);
    void keep(Movable& node, Point pos);
    void bounce(std::function<void()> done = {});

    bool _canTouch = true;  ///< Holds for the drawer too.

private:
    enum Status { Stopped = 1, Running = 2 };
    enum Wall { NoWall = 0, Left, Right, Bottom, Top };

    struct Shaker {
        Ref<Node> node;
        Point rest;
        ActionHandle shake;
    };

    void loadLamps();
    void popBatch();
    void createPopcorn();
    void deletePopcorn();
    static void appearPopcorn(Movable& popcorn);
    static void popcornRandomMove(Node& node, Wall last = NoWall);
    void popcornReturnBack();
    void shakeAction();
    void stopShakeAction();
    void playActSound();
    /// The food among `_popcorns`.
    std::vector<Movable*> foods() const;

    /// All that lies in the machine, oldest first: popcorn, and what the child has put in.
    std::vector<Ref<Movable>> _popcorns;
    std::vector<Shaker> _shakers;
    actionFn::Marquee _marquee;
    ActionHandle _autoAct;
    ActionHandle _autoTurnOff;
    SoundHandle _actSound;
    double _effectVolum = 1;
};

}  // namespace daytrip::parkadven
