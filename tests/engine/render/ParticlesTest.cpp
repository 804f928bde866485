/*
 * Plays particle effects on a stage and judges them mostly by the draw list, with no window. An
 * effect is put at kMiddle, the stage is stepped by wait, and the centres of the quads that a
 * visit yields are averaged to tell where the effect is drawn, if at all. Only the test of the
 * given texture draws a frame and reads pixels.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Studio.h"
#include "engine/scene/ParticleEffect.h"
#include "engine/scene/Particles.h"

namespace daytrip {
namespace {

class Emitter : public Studio {
protected:
    Particles& emit(std::string_view name) {
        return make<Particles>(name).to(stage.root()).p(kMiddle);
    }

    /// The middle of all that would be drawn; nothing when that is nothing.
    std::optional<Point> drawnAround() {
        constexpr Size kRoomy{2000, 2000};
        DrawList list;
        list.begin(kRoomy);
        stage.root().visit(list, {}, 1);
        Point sum;
        for (const DrawList::Quad& quad : list.quads()) {
            // Corners 0 and 2 lie opposite each other, so half their sum is the centre, for a
            // turned quad too: (10, 10) and (30, 20) give (20, 15).
            sum += Point{quad[0].x + quad[2].x, quad[0].y + quad[2].y} / 2;
        }
        return list.quads().empty() ? std::nullopt
                                    : std::optional(sum / double(list.quads().size()));
    }

    static constexpr Point kMiddle{1000, 1000};
};

TEST_F(Emitter, EveryEffectShowsSomethingAndOnlyOneShotsRemoveThemselves) {
    int count = 0;
    for (const std::string& file : files.list("particles")) {
        if (!file.ends_with(".json")) {
            continue;
        }
        SCOPED_TRACE(file);
        ++count;
        const std::string name = file.substr(0, file.rfind('.'));
        const Ref<Particles> emitter = emit(name);
        wait(0.15);
        EXPECT_TRUE(drawnAround());
        wait(5);
        // The Ref turns false once the effect has removed itself, so it must still hold just for
        // those marked as lasting.
        EXPECT_EQ(bool(emitter), stage.particleEffects().get(name).lasting);
        emitter.remove();
    }
    EXPECT_GT(count, 40);
    EXPECT_EQ(files.missing(), std::set<std::string>{});
}

TEST_F(Emitter, StoppedItLetsItsParticlesLiveOutAndCanBeRestarted) {
    Particles& bubbles = emit("paopao");
    // Both sparkles must outlast the waits to be started again below: one is told not to remove
    // itself, the other is stopped before its first step.
    const Ref<Particles> kept = emit("sparkle").setAutoRemove(false);
    const Ref<Particles> heldBack = emit("sparkle").stopSystem();
    wait(1);
    bubbles.stopSystem();
    wait(0.1);
    EXPECT_GT(bubbles.particleCount(), 0);
    wait(3);
    EXPECT_FALSE(drawnAround());
    ASSERT_TRUE(kept && heldBack);

    for (Particles* emitter : {&bubbles, kept.get(), heldBack.get()}) {
        emitter->resetSystem();
        stage.step();
        EXPECT_GT(emitter->particleCount(), 0);
    }
}

TEST_F(Emitter, MirroringTheNodeMirrorsTheEffect) {
    Particles& lines = emit("suduxian_heng");
    wait(1);
    const double ahead = drawnAround()->x - kMiddle.x;
    EXPECT_GT(ahead, 50);
    lines.scaleX(-2);
    // A mirrored node of double width turns 60 ahead into 120 behind. No step runs in between, so
    // the same particles are measured twice.
    EXPECT_NEAR(drawnAround()->x - kMiddle.x, -2 * ahead, 0.01);
}

TEST_F(Emitter, ATrailStaysInItsWorldWhileOtherParticlesFollow) {
    Node& world = make<Node>().to(stage.root());
    Particles& trail = emit("tuowei_yu").to(world).setFreeSpace(world);
    wait(1);
    const double before = drawnAround()->x;
    // Living particles ignore the trail's own 300 but go along with the world's -40. Once they
    // follow, both count: 300 - 40 = 260.
    trail.px(kMiddle.x + 300);
    world.px(-40);
    EXPECT_NEAR(drawnAround()->x, before - 40, 0.01);
    trail.setPositionType(Particles::PositionType::Follow);
    EXPECT_NEAR(drawnAround()->x, before + 260, 0.01);
}

TEST_F(Emitter, ShowsTheTextureItIsGiven) {
    emit("paopao2").p(50, 50).scale(10).setTexture(picture(8, 8, kRed));
    wait(0.15);
    draw();
    int red = 0;
    for (int y = 0; y < 200; ++y) {
        red += at(50, y) == kRed ? 1 : 0;
    }
    EXPECT_GT(red, 20);
}

}  // namespace
}  // namespace daytrip
