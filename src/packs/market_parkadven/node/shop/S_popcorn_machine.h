#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/util/LampEffects.h"
#include "host/util/Sound.h"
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
    void changeTouch(bool canTouch = true) { _canTouch = canTouch; }
    void changePopcornsTouch(bool canTouch = true);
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
    void lampTurnOn() { actionFn::lampTurnOn(_marquee); }
    void lampTurnOff() { actionFn::lampTurnOff(_marquee); }
    void autoTurnOff(double time = 5);
    void closeAutoTurnOff() { _autoTurnOff.stop(); }

    void autoCreatePopcorn();
    void stopAutoCreatePopcorn() { _autoAct.stop(); }
    /// `index` counts from 1 in its batch; the first makes the batch's sound.
    void createPopcorn(int index);
    void cutDownVolum();
    void deletePopcorn();
    static void appearPopcorn(Movable& popcorn);
    static void popcornRandomMove(Node& node, Wall last = NoWall);
    void popcornReturnBack();
    /// Where a new popcorn lands.
    static Point confirmPopcornPos();
    /// A point of the wall that a bounce heads for.
    static Point confirmPopcornPos2(Wall wall);
    /// The rest spot of a place in `_popcorns`, wherever the drawer stands.
    static Point confirmPopcornPos3(std::size_t index);

    void shakeAction();
    void stopShakeAction();
    void playActSound();
    void stopActSound() { _actSound = sound::stopSound(_actSound); }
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
