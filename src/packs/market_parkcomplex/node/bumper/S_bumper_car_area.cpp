/*
 * Runs a physics world beside the scene and copies its results onto the cars and obstacles. The
 * bodies live in the coordinates of the world root, while the outline, the first places and the
 * drop limits are in the arena's own, so toRoot() stands between the two. A poll starts and stops
 * the stepping; each step moves the bodies, lets the items follow and then pushes the held car.
 * Contacts come back from the physics as sounds, bursts and shakes. A dropped obstacle gains a
 * body in admit() and loses it in nodeTouchBegan() when it is picked up.
 */
#include "packs/market_parkcomplex/node/bumper/S_bumper_car_area.h"

#include <algorithm>

#include "host/Kit.h"
#include "host/item/BumperThing.h"
#include "packs/market_parkcomplex/layer/MainLayer.h"
#include "packs/market_parkcomplex/node/bumper/S_bumper_car.h"

namespace daytrip::parkcomplex {
namespace {

// In the arena's own coordinates. The same corners make the physics wall and the test for what
// lies inside.
constexpr Point kOutline[] = {
    {297.1, 410.52},   {290.78, 351.36},  {331.26, 260.97},  {421.97, 183.11}, {582.14, 129.34},
    {776.9, 112.34},   {1087.34, 119.75}, {1280.79, 155.43}, {1317.7, 299.27}, {1272.93, 409.8},
    {1168.09, 478.61}, {974.97, 506.54},  {676.12, 508.1},   {462.04, 490.38}, {340.26, 461.93}};
// In the arena's own coordinates; entry 0 belongs to the car with tag 1, and so on.
constexpr Point kFirstCarPlaces[] = {{600, 350}, {800, 150}, {1100, 320}};
constexpr Point kCarShape[] = {{95, 107}, {0, 125}, {-96, 107}, {-135, 65},
                               {-96, 22}, {-1, 5},  {95, 22},   {135, 64}};
// Half-way up the car's shape, whose corners run from y 5 to 125. The car's position itself is at
// its foot.
constexpr Point kCarMiddle{0, 65};
constexpr Point kSecondCarShift{15, 0};
constexpr double kTopSpeed = 25 * PTM_RATIO;
// A point this near the outline still counts as inside, even just beyond it.
constexpr double kEdgeAllowance = 2;
// admit() builds names from "otherBody" and the thing's type, so this is the thing of type 2.
constexpr std::string_view kFanName = "otherBody2";

/// The bounds within which a dropped node is kept.
constexpr double kLeftEnd = 348;
constexpr double kRightEnd = 1282;
constexpr double kBackEnd = 490;

// Tries the rim first, then the inside. Starting with the last corner as the previous one also
// covers the side that closes the outline.
bool isInOutline(Point point) {
    for (Point last = std::end(kOutline)[-1]; const Point corner : kOutline) {
        if (PT::distance(point, PT::nearestOnSegment(point, last, corner)) <= kEdgeAllowance) {
            return true;
        }
        last = corner;
    }
    return PT::inPolygon(point, kOutline) >= 0;
}

// Density, damping and shape for one car, placed in the root's coordinates. The fixed rotation
// keeps a car upright however it is hit.
BodySettings carBody(Point position, int tag) {
    BodySettings body{.position = position,
                      .density = 0.4,
                      .restitution = 0.5,
                      .linearDamping = 0.1,
                      .friction = 0,
                      .fixedRotation = true};
    for (const Point corner : kCarShape) {
        // Car 2 has its shape 15 further right: corner {95, 107} becomes {110, 107}.
        body.shape.push_back(tag == 2 ? corner + kSecondCarShift : corner);
    }
    return body;
}

// Wraps the thing in an eight-cornered ellipse around its middle, _sideB being half the width and
// _sideA half the height. At i = 2 the angle is 90 degrees, which gives the corner straight above
// the middle.
BodySettings obstacleBody(const BumperThing& thing) {
    BodySettings body{.position = thing.point(),
                      .density = 0.5,
                      .restitution = 0.5,
                      .linearDamping = 0.5,
                      .friction = 0,
                      .fixedRotation = true};
    for (int i = 1; i <= 8; ++i) {
        const double angle = radians(45 * i);
        body.shape.push_back(thing._centerP +
                             Point{thing._sideB * std::cos(angle), thing._sideA * std::sin(angle)});
    }
    return body;
}

/// Does to an item of the world root what its body's marks say; answers whether it has moved.
bool follow(Item& item, const ArenaBody& body) {
    if (body._hasDestroy) {
        body.destroy();
        item.remove();
        // False keeps the caller from saving anything for an item that has just been removed.
        return false;
    }
    const Point before = item.point();
    if (body._tickTag) {
        item.p(body.position()).rotate(body.rotation());
    }
    // The lower an item's foot, the further in front it is drawn: y 20 gives -200, y 120 gives
    // -1200.
    item.z(-10 * item.toParent().apply({item.cw() / 2, 0}).y);
    // The physics counts in single precision, which must not pass for a move.
    return PT::distance(before, item.point()) > 0.001;
}

}  // namespace

S_bumper_car_area::S_bumper_car_area(const Params& params) : StaticNode(params) {
    _categoryName = "s_bumper_car_area";
    _canPlaceRole = true;
    _ignoreTouch = true;
    _status = Still;
}

// Building

void S_bumper_car_area::onRender() {
    StaticNode::onRender();
    // The world comes before the poll, as openStepping() does nothing without one.
    loadBumperWorld();
    judgeScreen();
    mainLayer()._bumperCarArea = this;
}

void S_bumper_car_area::loadOther() {
    contentSize({1473, 833});
    MivoTool::childToMainLayerBg(D::img("parkcomplex/static/bumper/under2.png"), *this, center(),
                                 1.439 * _size, -9999);
    MivoTool::childToMainLayerBg(D::img("parkcomplex/static/bumper/under1.png").anchor(0, 0), *this,
                                 {221.8, 117.8}, 1.223 * _size, 1);
    // A hidden marker: isOffScreen() reads its place on the screen.
    _helpNode = D::img("common/help.png").to(*this, 999).p(350, 100).hide();
}

// Goes by way of world space, so it holds wherever the arena hangs and however it is scaled.
Point S_bumper_car_area::toRoot(Point own) const {
    return MivoTool::rootNode().convertToNodeSpace(convertToWorldSpace(own));
}

// Builds the wall, then one car and one body for each place. Tags count from 1, and followBodies()
// relies on that to find a car's entry in _carPosTb.
void S_bumper_car_area::loadBumperWorld() {
    Polygon wall;
    for (const Point corner : kOutline) {
        wall.push_back(toRoot(corner));
    }
    _world = std::make_unique<PhysicsWorld>();
    _edge = _world->addEdgeChain(wall);

    readCarPositions();
    for (int tag = 0; const Point place : _carPosTb) {
        auto& car = MivoTool::build<S_bumper_car>(
            MivoTool::rootNode(), {{"z", 5}, {"position", place}, {"tag", ++tag}}, *this);
        car._body = {_world->addBody(carBody(place, tag))};
        car._body._tickTag = true;
        car._name = "carBody";
        _bumberCarTb.emplace_back(car);
    }
}

// Fills _carPosTb with one place per car, in the root's coordinates. A saved place is used if the
// middle of a car standing there lies within the outline; otherwise the car goes back to its first
// place.
void S_bumper_car_area::readCarPositions() {
    const Value& saved = _myInfo->params["carPosTb"];
    for (std::size_t i = 0; i < std::size(kFirstCarPlaces); ++i) {
        const Point first = toRoot(kFirstCarPlaces[i]);
        const Point place = saved[i].point(first);
        const Point middle = MivoTool::rootNode().convertToWorldSpace(place + kCarMiddle);
        _carPosTb.push_back(isInOutline(convertToNodeSpace(middle)) ? place : first);
    }
}

void S_bumper_car_area::saveCarPositions() {
    saveParam("carPosTb", Value::List(_carPosTb.begin(), _carPosTb.end()));
}

// Things that were left in the arena get their bodies back if their middle is inside the outline.
// The last call sets places and depths once, even if the arena is off the screen and no step
// follows.
void S_bumper_car_area::initData() {
    childInsertTouchTab(*this);
    for (BumperThing* thing : childrenOf<BumperThing>()) {
        if (judgeInside(*thing)) {
            admit(*thing);
        }
    }
    for (const Ref<S_bumper_car>& car : _bumberCarTb) {
        insertTouchTab(*car);
    }
    followBodies();
}

void S_bumper_car_area::onExitTransitionStart() {
    // Must come before the reset, since it takes the listener off the world. With the world gone,
    // openStepping() refuses to start again.
    closeStepping();
    _world.reset();
    saveCarPositions();
}

// Stepping

bool S_bumper_car_area::isOffScreen() const {
    // The marker stands 350 from the arena's left, so the arena counts as off once that point is
    // past the screen's right edge.
    return _helpNode->worldx() > V::w();
}

void S_bumper_car_area::judgeScreen() {
    // Asks 30 times a second. Both calls check _status, so repeating them changes nothing.
    cycle({delay(1.0 / 30), fn([this] { isOffScreen() ? closeStepping() : openStepping(); })});
}

void S_bumper_car_area::openStepping() {
    if (_status != Stepping && _world) {
        _status = Stepping;
        onUpdate([this](double) { step(); });
        // Set here and not when the world is built, so that contacts are answered just while the
        // arena is stepping.
        _world->setContactListener([this](const Contact& contact) { onContact(contact); });
    }
}

void S_bumper_car_area::closeStepping() {
    if (_status != Still) {
        _status = Still;
        stopUpdate();
        _world->setContactListener({});
    }
}

void S_bumper_car_area::step() {
    _world->step(kStepSeconds, 8, 8);
    if (!_world) {
        return;
    }
    followBodies();
    // The push comes after the step, so it takes effect in the next one.
    if (_moveCarAction) {
        driveCar();
    }
}

// Brings every item to its body. Cars that moved are saved by tag, so car 3 writes entry 2;
// obstacles write their own node data.
void S_bumper_car_area::followBodies() {
    for (const Ref<S_bumper_car>& car : _bumberCarTb) {
        if (follow(*car, car->_body)) {
            _carPosTb.at(car->_tag - 1) = car->point();
            saveCarPositions();
        }
    }
    for (const auto& [item, body] : _insideTb) {
        if (!item) {
            // The item has gone elsewhere; without this the cars would go on hitting something
            // unseen.
            body.destroy();
        } else if (follow(*item, body)) {
            item->updateNodeData();
        }
    }
    T::removeGone(_bumberCarTb);
    // Erased after the loop, because erasing within it would upset the iteration.
    std::erase_if(_insideTb, [](const Obstacle& obstacle) { return !obstacle.body; });
}

// Turns the screen point into the root's coordinates, where the bodies are, and wakes the car in
// case it has come to rest. The point stays the target until the finger moves again.
void S_bumper_car_area::setmousePoint(S_bumper_car& car, double x, double y) {
    if (car._body) {
        _mousePoint = MivoTool::rootNode().convertToNodeSpace({x, y});
        car._body.wake();
    }
}

// Pushes the held car with an impulse as long as its way to the finger: a car at {600, 350} with
// the finger at {700, 300} gets {100, -50}. The further the finger, the harder the pull.
void S_bumper_car_area::driveCar() {
    if (!_touchCar || !_mousePoint) {
        return;
    }
    const Body& body = _touchCar->_body;
    // Checked for each axis before the push, so a fast car is left to coast until both speeds are
    // back under the limit.
    if (std::abs(body.velocity().x) <= kTopSpeed && std::abs(body.velocity().y) <= kTopSpeed) {
        body.applyImpulse(*_mousePoint - body.position());
    }
    // Ten times the damping from carBody(), so that a driven car does not swing far past the
    // finger.
    body.setLinearDamping(1);
}

// Contacts

S_bumper_car* S_bumper_car_area::carOf(const Body& body) const {
    // Null means that the body is the wall or an obstacle; onContact() sorts its cases by this.
    const auto found =
        std::ranges::find_if(_bumberCarTb, [&body](const auto& car) { return car->_body == body; });
    return found == _bumberCarTb.end() ? nullptr : found->get();
}

// Two cars bounce with a burst, and a car that meets anything else hands the other body to
// hitByCar(). Contacts without a car pass unanswered.
void S_bumper_car_area::onContact(const Contact& contact) {
    S_bumper_car* first = carOf(contact.first);
    S_bumper_car* second = carOf(contact.second);
    if (first && second) {
        Tool::createParticle("pengpengche", MivoTool::rootNode())
            .p(contact.point)
            .z(-10 * toRoot(contact.point).y + 80);
        first->collisionEvent();
        second->collisionEvent();
    } else if (first || second) {
        hitByCar(first ? contact.second : contact.first);
    }
}

void S_bumper_car_area::hitByCar(const Body& body) {
    const auto obstacle = std::ranges::find_if(
        _insideTb, [&body](const Obstacle& other) { return body == other.body; });
    // Two cars have been dealt with already, so a body that is no obstacle is the wall.
    if (obstacle == _insideTb.end() || !obstacle->item) {
        shakeScreen();
    } else if (obstacle->item->_name == kFanName) {
        obstacle->item->rotateAction1();
    }
}

// The moves add up to zero on both axes, which leaves the layer where it was. The closing delay
// keeps the handle busy, so shakes start at least 0.8 seconds apart.
void S_bumper_car_area::shakeScreen() {
    if (isOffScreen() || _shakeAction) {
        return;
    }
    _shakeAction = mainLayer().runAction(
        A::line({moveBy(0.1, {1, -1}), moveBy(0.1, {-2, 1}), moveBy(0.1, {1.5, -1}),
                 moveBy(0.1, {-1.5, 1}), moveBy(0.1, {1, 0}), delay(0.3)}));
}

// Drops

bool S_bumper_car_area::judgeInside(const BumperThing& thing) const {
    return isInOutline(convertToNodeSpace(thing.convertToWorldSpace(thing._centerP)));
}

// Takes a thing whose middle is inside the outline, then any node let go on the strip in front,
// then a thing further off that is right of the left end. All else is refused.
bool S_bumper_car_area::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const double half = box.width / 2;
    Point pos = dropPoint(box);
    auto* thing = node.as<BumperThing>();
    if (thing && judgeInside(*thing)) {
        bumperEvent(*thing, pos, box);
        return true;
    }

    // What is let go on the strip before the arena goes over its rim.
    const double rimY = pos.x - half < 470 ? 166 : 115;
    // A node 100 wide at x 400 has its left side at 350, so its rim is 166: let go at y 120 it is
    // lifted to 166. At x 600 the rim is 115, and y 120 is no longer on the strip.
    if (pos.x + half > kLeftEnd && pos.y < rimY) {
        Tool::limitNodePos(pos, -kOpen, kRightEnd - half, rimY, kBackEnd);
        if (thing) {
            bumperEvent(*thing, pos, box);
        } else {
            const Point landing = pos + Tool::getChangeAnchorOffset(node);
            // p() wants the parent's coordinates, while placeFloor() gets the same landing in the
            // root's.
            node.p(node.getParent()->convertToNodeSpace(convertToWorldSpace(landing)));
            node.placeFloor(toRoot(landing));
        }
        return true;
    }

    // Here the thing is placed by the floor point found for it, not by where it was let go.
    if (thing && pos.x > kLeftEnd) {
        const Point floor = MivoTool::rootNode().convertToWorldSpace(MivoTool::getFloorPoint(node));
        bumperEvent(*thing, convertToNodeSpace(floor) - Tool::getChangeAnchorOffset(node), box);
        return true;
    }
    return false;
}

// Stands the thing on the arena before admit() reads its place for the body. Half the width is
// kept free on the right, so a thing 100 wide gets no further than x 1232.
void S_bumper_car_area::bumperEvent(BumperThing& thing, Point pos, const Rect& box) {
    Tool::limitNodePos(pos, -kOpen, kRightEnd - box.width / 2, 150, kBackEnd);
    thing.standOn(*this, {.pos = pos, .high = 0});
    admit(thing);
    insertTouchTab(thing);
}

// The obstacle keeps its place, so that it is found at the next visit where it was left.
void S_bumper_car_area::admit(BumperThing& thing) {
    // First of all, as obstacleBody() takes the thing's point as one in the root's coordinates.
    MivoTool::changeParentToRootNode(thing, *this);
    // The arena files it itself, wherever the cars shove it.
    thing._ignoreUpdateTouchTab = true;
    thing._name = fmt::format("otherBody{}", thing._type);
    if (_world) {
        _insideTb.push_back({thing, {_world->addBody(obstacleBody(thing))}});
        _insideTb.back().body._tickTag = true;
    }
}

// Undoes admit() for a thing that is picked up. If the body stayed, followBodies() would pull the
// thing out of the hand and back to it.
void S_bumper_car_area::nodeTouchBegan(Movable& node) {
    node._ignoreUpdateTouchTab = false;
    const auto found = std::ranges::find_if(
        _insideTb, [&node](const Obstacle& obstacle) { return obstacle.item == &node; });
    if (found != _insideTb.end()) {
        found->body.destroy();
        _insideTb.erase(found);
    }
}

}  // namespace daytrip::parkcomplex
