/*
 * Draws sprites with named shaders and reads single pixels back to check the shaders' shapes,
 * their uniforms, and how they batch and clip. The pictures are flat or split into two colours, so
 * an expected pixel can be worked out from the uniforms, over a black ground. The stage's clock
 * moves only where a test waits.
 */
#include "engine/render/Studio.h"
#include "engine/scene/ClippingNode.h"

namespace daytrip {
namespace {

using Shader = Studio;

TEST_F(Shader, WavesShiftColumnsAndRipplesRowsWithTheClock) {
    const std::string path = picture(100, 100, kBlue);
    for (const auto& [name, x] : {std::pair{"wave", 0}, {"ripple", 200}}) {
        put(path, {x, 0})
            .setShader(name)
            .setProgramFloat("u_high", 0.2)
            .setProgramFloat("u_waveNum", 2)
            .setProgramFloat("u_speed", kPi);
    }
    // The trough, 20 deep, is three quarters along; half a period later it is at one quarter.
    for (const auto& [trough, crest] : {std::pair{75, 25}, {25, 75}}) {
        draw();
        // The picture is 100 high and the trough 20 deep, so its edge lies at 80: 82 is bare and
        // 78 still blue, while the crest reaches past 98.
        EXPECT_TRUE(shows(trough, 82, kBlack));
        EXPECT_TRUE(shows(trough, 78, kBlue));
        EXPECT_TRUE(shows(crest, 98, kBlue));
        // The ripple's picture starts at x 200 and is dented from the left, to 220. Its wave is
        // counted from the top, so a trough at 75 is read at y 25.
        EXPECT_TRUE(shows(218, 100 - trough, kBlack));
        EXPECT_TRUE(shows(222, 100 - trough, kBlue));
        // At kPi a second, one second moves the wave by half a period, and trough and crest change
        // places.
        wait(1);
    }
}

TEST_F(Shader, OpacityFollowsTheNodeUntilTheUniformIsSet) {
    const std::string path = picture(10, 10, kWhite);
    put(path).setShader("ripple").opacity(51);
    // The uniform outweighs the node's opacity of 0, and white shows as 0.6 * 255 = 153. The first
    // sprite has only its node's 51 of 255. The third, at 0, adds no quad, which leaves two of
    // three.
    put(path, {20, 0}).setShader("ripple").opacity(0).setProgramFloat("u_opa", 0.6);
    put(path, {40, 0}).setShader("ripple").setProgramFloat("u_opa", 0);
    EXPECT_EQ(draw().quads, 2);
    EXPECT_TRUE(shows(5, 5, {51, 51, 51}));
    EXPECT_TRUE(shows(25, 5, {153, 153, 153}));
}

TEST_F(Shader, EqualUniformsShareACallAndNoneLeaksToTheNextSprite) {
    const std::string path = picture(10, 10, kRed);
    put(path).setShader("grey").setProgramFloat("u_amount", 1);
    put(path, {20, 0}).setShader("grey").setProgramFloat("u_amount", 1);
    put(path, {40, 0}).setShader("grey");
    // The two sprites with the same amount go in one call; the third, which sets none, needs its
    // own and must stay red.
    EXPECT_EQ(draw().drawCalls, 2);
    EXPECT_TRUE(shows(25, 5, {76, 76, 76}));
    EXPECT_TRUE(shows(45, 5, kRed));
}

TEST_F(Shader, AClipMasksAShaderAndItsUniforms) {
    const std::string path = picture(40, 10, kRed);
    auto& clip = make<ClippingNode>(put(picture(20, 10, kWhite))).to(stage.root());
    put(path).setShader("grey").setProgramFloat("u_amount", 1).to(clip);
    draw();
    EXPECT_TRUE(shows(5, 5, {76, 76, 76}));
    // This point is inside the sprite, which is 40 wide, but beyond the clip's 20.
    EXPECT_TRUE(shows(30, 5, kBlack));
}

TEST_F(Shader, TheRadarTrailsHalfATurnBehindItsEdge) {
    put(picture(101, 101, kRed))
        .setShader("radar")
        .setProgramVector("u_color", 0, 1, 0)
        .setProgramFloat("u_time", 0)
        .setProgramFloat("aNum", 0.8);
    draw();
    // Light falls evenly from 0.8 at the edge, which points right at time 0, to nothing half a
    // turn on: 0.6 after an eighth of a turn (153), 0.4 after a quarter (102). The corner is black
    // as it lies outside the circle.
    EXPECT_TRUE(shows(50, 90, {0, 102, 0}));
    EXPECT_TRUE(shows(75, 75, {0, 153, 0}));
    EXPECT_TRUE(shows(50, 10, kBlack));
    EXPECT_TRUE(shows(98, 98, kBlack));
}

TEST_F(Shader, TheGlobeIsRoundAndTurnsItsMapToTheRight) {
    Sprite& globe =
        put(picture(100, 100, [](int x, int) { return Pixel::of(x < 50 ? kRed : kGreen); }));
    globe.setShader("rotation").setProgramFloat("u_time", 0);
    draw();
    // Just right of the seam at 50 the map is green; a small turn to the right brings the red half
    // there.
    EXPECT_TRUE(shows(55, 50, kGreen));
    EXPECT_TRUE(shows(5, 5, kBlack));
    globe.setProgramFloat("u_time", 0.1);
    draw();
    EXPECT_TRUE(shows(55, 50, kRed));
}

TEST_F(Shader, TheAuroraWrapsAround) {
    put(picture(10, 100, [](int, int y) { return Pixel::of(y < 50 ? kRed : kGreen); }))
        .setShader("aurora")
        .setProgramFloat("u_offY", 0.6)
        .setProgramFloat("u_opacity", 0.4);
    draw();
    // Both colours are dimmed by the opacity: 0.4 * 255 = 102.
    EXPECT_TRUE(shows(5, 95, {102, 0, 0}));
    EXPECT_TRUE(shows(5, 5, {0, 102, 0}));
}

TEST_F(Shader, AMissingOneLeavesThePicturePlain) {
    put(picture(10, 10, kRed)).setShader("unheard-of");
    draw();
    EXPECT_TRUE(shows(5, 5, kRed));
    EXPECT_TRUE(files.missing().contains("shaders/unheard-of.frag"));
}

}  // namespace
}  // namespace daytrip
