#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Geometry.h"

/// Rigid bodies in the plane. Points, speeds, gravity and impulses are in game units, which is the
/// physics value times `PTM_RATIO`; densities (kg a square metre), masses and forces (newtons) are
/// not scaled. Rotation is in clockwise degrees, as for nodes.
namespace daytrip {

/// Game units a metre.
constexpr double PTM_RATIO = 32;

struct PhysicsState;

struct BodySettings {
    Point position;
    /// Around the position; 3 to 8 points, of which the convex hull is taken.
    Polygon shape;
    double density = 1;
    double restitution = 0;
    double linearDamping = 0;
    double angularDamping = 0;
    double friction = 0.2;
    bool fixedRotation = false;
    double gravityScale = 1;
    bool collides = true;
};

/// A handle. Once its body or its world has gone it is false, does nothing and answers zeros.
class Body {
public:
    explicit operator bool() const;
    bool operator==(const Body& other) const;

    Point position() const;
    double rotation() const;
    Point velocity() const;
    double mass() const;
    double linearDamping() const;

    void setPosition(Point position) const;
    void setVelocity(Point velocity) const;
    void setLinearDamping(double damping) const;
    /// Both wake the body. Without a point the impulse acts at the body's position.
    void applyImpulse(Point impulse) const;
    void applyImpulse(Point impulse, Point at) const;
    void wake() const;
    /// Its joints go with it.
    void destroy() const;

private:
    friend struct PhysicsState;
    std::weak_ptr<PhysicsState> _world;
    std::uint64_t _id = 0;
};

/// A handle, like Body.
class Joint {
public:
    explicit operator bool() const;

    /// Where a mouse joint pulls its body to; other joints have no target.
    Point target() const;
    void setTarget(Point target) const;
    void destroy() const;

private:
    friend struct PhysicsState;
    std::weak_ptr<PhysicsState> _world;
    std::uint64_t _id = 0;
};

struct MouseJointSettings {
    /// The first target, and so the point by which the body is held.
    Point target;
    double maxForce = 100;
    double frequency = 5;
    double dampingRatio = 0.7;
    bool collideConnected = false;
};

/// Two bodies that have begun to touch.
struct Contact {
    Body first;
    Body second;
    Point point;
};

/// Owns bodies and joints. A shape without area, or a joint to a body that is gone, throws an
/// Error.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Point gravity = {});
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Body addBody(const BodySettings& settings);
    /// A fixed wall through the points and back to the first, solid from both sides.
    Body addEdgeChain(const Polygon& points);
    /// A fixed body without a shape, for joints to hold on to.
    Body addGround();

    Joint addMouseJoint(const Body& ground, const Body& body, const MouseJointSettings& settings);
    /// Keeps a point of each body, given where it lies in the world now, at most `length` apart.
    Joint addRope(const Body& first, Point onFirst, const Body& second, Point onSecond,
                  double length);

    /// Hears of new contacts at the end of each step, when it may change or destroy anything, the
    /// world too. An empty function closes the listener.
    void setContactListener(std::function<void(const Contact&)> listener);
    void step(double seconds, int velocityIterations = 8, int positionIterations = 8);

private:
    std::shared_ptr<PhysicsState> _state;
};

}  // namespace daytrip
