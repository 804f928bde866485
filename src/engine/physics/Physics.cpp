/*
 * Keeps Box2D behind handles that hold a number and a weak reference instead of a pointer.
 * PhysicsWorld owns one shared PhysicsState, which has the Box2D world and the maps from number to
 * body or joint; Body and Joint look their number up on each call. Points and speeds pass through
 * toMetres on the way in and toUnits on the way out. Contacts are only queued while Box2D steps
 * and reach the listener afterwards, when the world may be changed again.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <map>
#include <utility>

#include "engine/base/Error.h"

namespace daytrip {
namespace {

/// Box2D cannot tell points apart that lie closer than this, in game units.
constexpr double kSmallestGap = 4 * b2_linearSlop * PTM_RATIO;

// Serves speeds, gravity and impulses too: 64 units become 2. Infinity and NaN are stopped here,
// before the solver can spread them from body to body.
b2Vec2 toMetres(Point point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        throw Error("A point given to the physics world is not finite");
    }
    return {static_cast<float>(point.x / PTM_RATIO), static_cast<float>(point.y / PTM_RATIO)};
}

Point toUnits(b2Vec2 vector) {
    return {vector.x * PTM_RATIO, vector.y * PTM_RATIO};
}

// Looks for two points that make a triangle with the first one. The cross product divided by the
// length of `base` is the distance of `third` from that line; multiplying the other side instead
// avoids a division. For (0, 0), (10, 0), (10, 5) it compares 50 with 0.64 * 10 and passes. Fewer
// than three points give false, and an empty shape never gets to `front()`.
bool hasArea(const Polygon& shape) {
    for (const Point second : shape) {
        for (const Point third : shape) {
            const Point base = second - shape.front();
            const Point side = third - shape.front();
            if (base.length() > kSmallestGap &&
                std::abs(base.x * side.y - base.y * side.x) > kSmallestGap * base.length()) {
                return true;
            }
        }
    }
    return false;
}

// Box2D ends the process on a shape that it cannot use.
b2PolygonShape polygonOf(const Polygon& shape) {
    if (shape.size() > b2_maxPolygonVertices || !hasArea(shape)) {
        throw Error("A body's shape needs 3 to 8 points that enclose an area");
    }
    std::vector<b2Vec2> corners;
    for (const Point point : shape) {
        corners.push_back(toMetres(point));
    }
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

}  // namespace

struct PhysicsState final : b2ContactListener,
                            b2DestructionListener,
                            std::enable_shared_from_this<PhysicsState> {
    b2World world;
    // Bodies and joints share this count. The first number given is 1, so the 0 of a default
    // handle is never found.
    std::uint64_t lastId = 0;
    std::map<std::uint64_t, b2Body*> bodies;
    std::map<std::uint64_t, b2Joint*> joints;
    std::vector<Contact> begun;
    std::function<void(const Contact&)> listener;

    explicit PhysicsState(Point gravity) : world(toMetres(gravity)) {
        world.SetContactListener(this);
        world.SetDestructionListener(this);
    }

    // The lock ends on return, so the pointer lasts only as long as PhysicsWorld holds the state
    // and the body is not destroyed. Use it at once and do not store it.
    static b2Body* find(const Body& handle) {
        const auto state = handle._world.lock();
        return state && state->bodies.contains(handle._id) ? state->bodies[handle._id] : nullptr;
    }

    static b2Joint* find(const Joint& handle) {
        const auto state = handle._world.lock();
        return state && state->joints.contains(handle._id) ? state->joints[handle._id] : nullptr;
    }

    static b2MouseJoint* findMouseJoint(const Joint& handle) {
        b2Joint* joint = find(handle);
        return joint && joint->GetType() == e_mouseJoint ? static_cast<b2MouseJoint*>(joint)
                                                         : nullptr;
    }

    template <class Handle>
    Handle handleFor(std::uint64_t id) {
        Handle handle;
        handle._world = weak_from_this();
        handle._id = id;
        return handle;
    }

    Body handleOf(b2Body* body) { return handleFor<Body>(body->GetUserData().pointer); }

    b2Body* add(b2BodyDef definition) {
        definition.userData.pointer = ++lastId;
        return bodies[lastId] = world.CreateBody(&definition);
    }

    // By reference, because CreateJoint reads the fields of the derived definition, which a copy
    // as b2JointDef would cut off.
    Joint add(b2JointDef& definition) {
        definition.userData.pointer = ++lastId;
        joints[lastId] = world.CreateJoint(&definition);
        return handleFor<Joint>(lastId);
    }

    // Must run before anything that reads the definition's bodies, such as GetLocalPoint or
    // b2LinearStiffness.
    void connect(b2JointDef& definition, const Body& first, const Body& second) {
        definition.bodyA = find(first);
        definition.bodyB = find(second);
        for (b2Body* body : {definition.bodyA, definition.bodyB}) {
            if (!body || body->GetWorld() != &world || first == second) {
                throw Error("A joint needs two living bodies of its own world");
            }
        }
    }

    // Box2D calls this in the middle of a step, when nothing may be created or destroyed, so the
    // contact is queued. It holds handles, which turn false if a body goes before delivery.
    void BeginContact(b2Contact* contact) override {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        begun.push_back({handleOf(contact->GetFixtureA()->GetBody()),
                         handleOf(contact->GetFixtureB()->GetBody()), toUnits(manifold.points[0])});
    }

    // DestroyBody deletes the body's joints itself and calls this for each, so that their handles
    // do not find a dead pointer.
    void SayGoodbye(b2Joint* joint) override { joints.erase(joint->GetUserData().pointer); }
    void SayGoodbye(b2Fixture*) override {}
};

Body::operator bool() const {
    return PhysicsState::find(*this) != nullptr;
}

// Compares the owners without locking, so two handles to a body that has gone are still equal. The
// number alone would not do, since each world counts from 1.
bool Body::operator==(const Body& other) const {
    return _id == other._id && !_world.owner_before(other._world) &&
           !other._world.owner_before(_world);
}

Point Body::position() const {
    const b2Body* body = PhysicsState::find(*this);
    return body ? toUnits(body->GetPosition()) : Point{};
}

// Box2D measures counterclockwise, hence the minus. Full turns add up; the angle is not wrapped.
double Body::rotation() const {
    const b2Body* body = PhysicsState::find(*this);
    return body ? -degrees(body->GetAngle()) : 0;
}

Point Body::velocity() const {
    const b2Body* body = PhysicsState::find(*this);
    return body ? toUnits(body->GetLinearVelocity()) : Point{};
}

double Body::mass() const {
    const b2Body* body = PhysicsState::find(*this);
    return body ? body->GetMass() : 0;
}

double Body::linearDamping() const {
    const b2Body* body = PhysicsState::find(*this);
    return body ? body->GetLinearDamping() : 0;
}

void Body::setPosition(Point position) const {
    if (b2Body* body = PhysicsState::find(*this)) {
        body->SetTransform(toMetres(position), body->GetAngle());
        // SetTransform does not wake a sleeping body, which would stay hanging where it was put.
        body->SetAwake(true);
    }
}

void Body::setVelocity(Point velocity) const {
    if (b2Body* body = PhysicsState::find(*this)) {
        body->SetLinearVelocity(toMetres(velocity));
    }
}

void Body::setLinearDamping(double damping) const {
    if (b2Body* body = PhysicsState::find(*this)) {
        body->SetLinearDamping(static_cast<float>(damping));
    }
}

void Body::applyImpulse(Point impulse) const {
    // The position is the body's origin, not its centre of mass, so a shape that lies off centre
    // also starts to spin.
    applyImpulse(impulse, position());
}

void Body::applyImpulse(Point impulse, Point at) const {
    if (b2Body* body = PhysicsState::find(*this)) {
        body->ApplyLinearImpulse(toMetres(impulse), toMetres(at), true);
    }
}

void Body::wake() const {
    if (b2Body* body = PhysicsState::find(*this)) {
        body->SetAwake(true);
    }
}

void Body::destroy() const {
    if (b2Body* body = PhysicsState::find(*this)) {
        const auto state = _world.lock();
        state->bodies.erase(_id);
        state->world.DestroyBody(body);
    }
}

Joint::operator bool() const {
    return PhysicsState::find(*this) != nullptr;
}

Point Joint::target() const {
    const b2MouseJoint* joint = PhysicsState::findMouseJoint(*this);
    return joint ? toUnits(joint->GetTarget()) : Point{};
}

void Joint::setTarget(Point target) const {
    if (b2MouseJoint* joint = PhysicsState::findMouseJoint(*this)) {
        joint->SetTarget(toMetres(target));
    }
}

void Joint::destroy() const {
    if (b2Joint* joint = PhysicsState::find(*this)) {
        const auto state = _world.lock();
        // Unlike DestroyBody, DestroyJoint does not call SayGoodbye, so the entry has to be erased
        // here.
        state->joints.erase(_id);
        state->world.DestroyJoint(joint);
    }
}

PhysicsWorld::PhysicsWorld(Point gravity) : _state(std::make_shared<PhysicsState>(gravity)) {}

Body PhysicsWorld::addBody(const BodySettings& settings) {
    // Made before the body is added, so a refused shape leaves no empty body in the world.
    const b2PolygonShape shape = polygonOf(settings.shape);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = static_cast<float>(settings.density);
    fixture.restitution = static_cast<float>(settings.restitution);
    fixture.friction = static_cast<float>(settings.friction);
    if (!settings.collides) {
        // Two fixtures touch only if both masks allow it, so clearing this one is enough. Such a
        // body reports no contacts either.
        fixture.filter.maskBits = 0;
    }

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toMetres(settings.position);
    definition.linearDamping = static_cast<float>(settings.linearDamping);
    definition.angularDamping = static_cast<float>(settings.angularDamping);
    definition.fixedRotation = settings.fixedRotation;
    definition.gravityScale = static_cast<float>(settings.gravityScale);
    b2Body* body = _state->add(definition);
    body->CreateFixture(&fixture);
    return _state->handleOf(body);
}

// Single edges, because Box2D's own chain is solid from one side only.
Body PhysicsWorld::addEdgeChain(const Polygon& points) {
    b2Body* body = _state->add(b2BodyDef{});
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Closes the ring: of 4 points, index 3 is joined to index 0. A single point is its own
        // neighbour, and the length check drops it.
        const Point next = points[(i + 1) % points.size()];
        if ((next - points[i]).length() > kSmallestGap) {
            b2EdgeShape edge;
            edge.SetTwoSided(toMetres(points[i]), toMetres(next));
            body->CreateFixture(&edge, 0);
        }
    }
    return _state->handleOf(body);
}

Body PhysicsWorld::addGround() {
    return addEdgeChain({});
}

Joint PhysicsWorld::addMouseJoint(const Body& ground, const Body& body,
                                  const MouseJointSettings& settings) {
    b2MouseJointDef definition;
    _state->connect(definition, ground, body);
    definition.target = toMetres(settings.target);
    definition.maxForce = static_cast<float>(settings.maxForce);
    definition.collideConnected = settings.collideConnected;
    // The result depends on the mass the body has now. For 1 kg held from a static ground at 5 Hz
    // and a ratio of 0.7, the stiffness is about 987 N/m and the damping about 44 N s/m.
    b2LinearStiffness(
        definition.stiffness, definition.damping, static_cast<float>(settings.frequency),
        static_cast<float>(settings.dampingRatio), definition.bodyA, definition.bodyB);
    // Creating a joint wakes nobody, and a sleeping body would not follow the pull.
    body.wake();
    return _state->add(definition);
}

Joint PhysicsWorld::addRope(const Body& first, Point onFirst, const Body& second, Point onSecond,
                            double length) {
    b2DistanceJointDef definition;
    _state->connect(definition, first, second);
    definition.localAnchorA = definition.bodyA->GetLocalPoint(toMetres(onFirst));
    definition.localAnchorB = definition.bodyB->GetLocalPoint(toMetres(onSecond));
    definition.minLength = 0;
    // With no stiffness set and a least length of 0, only the upper limit acts: 160 units make a
    // rope of 5 m, slack while the points are nearer.
    definition.maxLength = definition.length = static_cast<float>(length / PTM_RATIO);
    return _state->add(definition);
}

void PhysicsWorld::setContactListener(std::function<void(const Contact&)> listener) {
    _state->listener = std::move(listener);
}

void PhysicsWorld::step(double seconds, int velocityIterations, int positionIterations) {
    _state->world.Step(static_cast<float>(seconds), velocityIterations, positionIterations);
    // The listener may destroy this world, or replace itself.
    const std::weak_ptr<PhysicsState> state = _state;
    // The queue is emptied first, so a step made by the listener does not deliver these contacts
    // again.
    for (const Contact& contact : std::exchange(_state->begun, {})) {
        // An earlier call may have destroyed a body. If the world itself has gone, both handles
        // are false, so `lock()` below is not reached with nothing to lock.
        if (contact.first && contact.second) {
            // A copy keeps the function alive while it runs, even if it replaces itself. It is
            // fetched anew for each contact, so a new listener hears the rest.
            if (const auto listener = state.lock()->listener) {
                listener(contact);
            }
        }
    }
}

}  // namespace daytrip
