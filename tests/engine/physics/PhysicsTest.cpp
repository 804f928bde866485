/*
 * Checks the physics wrapper in game units, 32 of which make a metre. Tests build a PhysicsWorld,
 * add crates and joints, advance it in steps of 1/60 s and compare positions with values worked
 * out by hand. Handles such as Body and Joint are also used after what they stand for is gone,
 * when they must turn false and do nothing.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Error.h"

namespace daytrip {
namespace {

/// Two metres square: 4 kg at density 1.
BodySettings crate(Point position) {
    // The square has sides of 64 units; its turning is locked, so a test about rotation must
    // unlock it.
    return {.position = position,
            .shape = {{-32, -32}, {32, -32}, {32, 32}, {-32, 32}},
            .restitution = 0.5,
            .fixedRotation = true};
}

void run(PhysicsWorld& world, double seconds) {
    // Rounded to whole steps, so 2 seconds are 120 steps.
    for (long step = std::lround(seconds * 60); step > 0; --step) {
        world.step(1.0 / 60);
    }
}

TEST(Physics, ImpulsesMoveAndTurnBodiesInGameUnits) {
    PhysicsWorld world;
    BodySettings settings = crate({100, 50});
    settings.fixedRotation = false;
    const Body body = world.addBody(settings);
    // 400 / 4 kg gives 100 units a second, which takes x from 100 to 200 in one second.
    body.applyImpulse({400, 0});
    run(world, 1);
    EXPECT_NEAR(body.velocity().x, 100, 0.01);
    EXPECT_NEAR(body.position().x, 200, 0.01);
    EXPECT_NEAR(body.rotation(), 0, 0.01);

    // 1 N s to the right, 1 m above the centre, on 8/3 kg m^2: 0.375 rad/s clockwise.
    body.applyImpulse({32, 0}, body.position() + Point{0, 32});
    run(world, 1);
    // 0.375 rad is 21.49 degrees; clockwise counts as positive.
    EXPECT_NEAR(body.rotation(), 21.49, 0.05);
}

TEST(Physics, AnEdgeChainHoldsBodiesInWhicheverWayItRuns) {
    Polygon outline{{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    // The second round runs the same outline backwards; the edge at x = 0 closes the chain both
    // times.
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(outline)) {
        PhysicsWorld world;
        const Body wall = world.addEdgeChain(outline);
        const Body body = world.addBody(crate({200, 200}));
        std::vector<Contact> contacts;
        world.setContactListener([&](const Contact& contact) { contacts.push_back(contact); });
        // 3000 units a second is 50 a step, so a weak wall would be jumped over. The bounce then
        // carries the crate to the wall at x = 400.
        body.setVelocity({-3000, 0});  // At the edge that closes the chain.
        run(world, 2);
        // Asserted, since the checks below read the first two contacts.
        ASSERT_GE(contacts.size(), 2);
        EXPECT_EQ(contacts[0].first, wall);
        EXPECT_EQ(contacts[0].second, body);
        EXPECT_NEAR(contacts[0].point.x, 0, 1);
        EXPECT_NEAR(contacts[1].point.x, 400, 1);
        EXPECT_TRUE(Rect(0, 0, 400, 400).contains(body.position()));
    }
}

TEST(Physics, AMouseJointCarriesARodWithAHookOnARope) {
    PhysicsWorld world({0, -320});
    const Body rod = world.addBody(crate({0, 0}));
    BodySettings light = crate({20, -10});
    light.density = 0.05;
    // Damping lets the swinging hook come to rest within the ten seconds.
    light.linearDamping = 3;
    const Body hook = world.addBody(light);
    const Joint rope = world.addRope(rod, {20, 0}, hook, {20, -10}, 150);
    const Joint mouse =
        world.addMouseJoint(world.addGround(), rod, {.maxForce = 1000, .frequency = 32});
    mouse.setTarget({300, 200});
    run(world, 10);
    EXPECT_LT((rod.position() - Point{300, 200}).length(), 1);
    // The rope starts 20 right of the rod's centre and is 150 long, so the hook hangs at 300 + 20,
    // 200 - 150.
    EXPECT_LT((hook.position() - Point{320, 50}).length(), 2);

    // Destroying a body takes its joints along, and their handles turn false.
    rod.destroy();
    EXPECT_FALSE(mouse);
    EXPECT_FALSE(rope);
    mouse.setTarget({});
    EXPECT_THROW(world.addRope(rod, {}, hook, {}, 10), Error);
}

TEST(Physics, AListenerMayDestroyTheWorldAndHandlesOutliveIt) {
    auto world = std::make_unique<PhysicsWorld>();
    const Body body = world->addBody(crate({0, 0}));
    // Each neighbour overlaps the middle crate by 4 units, so a single step has two contacts to
    // tell of; the second must not be told once the world is gone.
    world->addBody(crate({60, 0}));
    world->addBody(crate({-60, 0}));
    int heard = 0;
    world->setContactListener([&](const Contact&) {
        world.reset();
        // The listener uses its captures after the reset, so it must stay alive until it returns,
        // even though its world does not.
        ++heard;
    });
    world->step(1.0 / 60);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(body);
    body.applyImpulse({1, 1});
    body.destroy();
    EXPECT_EQ(body.position(), Point());
}

TEST(Physics, ShapesWithoutAreaAreRefused) {
    PhysicsWorld world;
    // No points, eight points in one place, and three points on one line.
    for (const Polygon& shape : {Polygon{}, Polygon(8), Polygon{{0, 0}, {10, 10}, {30, 30}}}) {
        EXPECT_THROW(world.addBody({.shape = shape}), Error);
    }
}

}  // namespace
}  // namespace daytrip
