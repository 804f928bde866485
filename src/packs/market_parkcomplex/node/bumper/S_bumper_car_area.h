#pragma once

#include <memory>

#include "host/world/StaticNode.h"
#include "packs/common/TouchStretch.h"
#include "packs/market_parkcomplex/node/bumper/ArenaBody.h"

namespace daytrip {
class BumperThing;
}

namespace daytrip::parkcomplex {

class S_bumper_car;

/// The bumper-car arena: three cars and some loose obstacles shove each other about inside a wall.
/// A hit on the wall shakes the screen, two cars meet with a burst, and the fan spins at a touch.
/// All stands still while the arena is off the screen.
class S_bumper_car_area final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_bumper_car_area";

    explicit S_bumper_car_area(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;
    void onExitTransitionStart() override;

    /// Tells where the finger on a car is, on the screen.
    void setmousePoint(S_bumper_car& car, double x, double y);
    /// Start and stop pushing `_touchCar` towards the finger.
    void move() { _moveCarAction = true; }
    void stopMove() { _moveCarAction = false; }

    // The arena's cells of the touch-area map
    void insertTouchTab(Item& node) const { kTouchCells.insertTouchTab(node); }
    void childInsertTouchTab(Node& node) const { kTouchCells.childInsertTouchTab(node); }

    Ref<S_bumper_car> _touchCar;

private:
    enum Status { Still = 1, Stepping = 2 };

    static constexpr TouchStretch kTouchCells{.first = 186, .last = 233};

    struct Obstacle {
        Ref<BumperThing> item;
        ArenaBody body;
    };

    Point toRoot(Point own) const;
    void loadBumperWorld();
    void readCarPositions();
    void saveCarPositions();

    bool isOffScreen() const;
    void judgeScreen();
    void openStepping();
    void closeStepping();
    void step();
    void followBodies();
    void driveCar();

    void onContact(const Contact& contact);
    S_bumper_car* carOf(const Body& body) const;
    void hitByCar(const Body& body);
    void shakeScreen();

    bool judgeInside(const BumperThing& thing) const;
    void bumperEvent(BumperThing& thing, Point pos, const Rect& box);
    void admit(BumperThing& thing);

    std::unique_ptr<PhysicsWorld> _world;
    Body _edge;
    std::vector<Ref<S_bumper_car>> _bumberCarTb;
    std::vector<Obstacle> _insideTb;
    std::vector<Point> _carPosTb;  ///< In the world root, by tag.
    Ref<Node> _helpNode;
    bool _moveCarAction = false;
    std::optional<Point> _mousePoint;
    ActionHandle _shakeAction;
};

}  // namespace daytrip::parkcomplex
