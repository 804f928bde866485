/*
 * Checks drawing from the node tree down to window pixels. Most tests build nodes under
 * stage.root(), call draw() and test single pixels with shows(), whose coordinates count from the
 * lower left of a 400 x 300 window. Others visit nodes with a DrawList of their own and look at
 * its quads and batches, because draw calls and skipped work cannot be seen in pixels. Pictures
 * are small and made in the test, so that the expected colours can be worked out by hand.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/render/Studio.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorBox.h"
#include "engine/scene/Curve.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/TiledSprite.h"

namespace daytrip {
namespace {

class Drawing : public Studio {
protected:
    /// 20 x 20: red at the lower left, green at the lower right, blue at the upper left.
    std::string corners() {
        return picture(20, 20, [](int x, int y) {
            return y < 10 ? Pixel::of(x < 10 ? kRed : kGreen) : x < 10 ? Pixel::of(kBlue) : Pixel{};
        });
    }

    // The returned node is what the caller adds the clipped content to.
    ClippingNode& clip(Node& parent, Node& stencil, double threshold = 0, bool inverted = false) {
        return make<ClippingNode>(stencil, threshold, inverted).to(parent);
    }
    /// Each (x, y) shows its colour.
    void expectShows(std::initializer_list<std::tuple<int, int, Color>> pixels) {
        for (const auto& [x, y, color] : pixels) {
            EXPECT_TRUE(shows(x, y, color));
        }
    }
    // Anchored at its lower left, so the rectangle's origin is where the box starts.
    ColorBox& box(Rect rect, Color color = kWhite) {
        return make<ColorBox>(Size{rect.width, rect.height}, color).anchor(0, 0).p(rect.origin());
    }
};

TEST_F(Drawing, SpritesAreUprightAndFollowFlipsTurnsAndContentSize) {
    const std::string path = corners();
    // A larger content size does not stretch the picture: it stays 20 x 20, and (25, 5) is black.
    put(path).contentSize({80, 80});
    Sprite& mirrored = put(path, {100, 0}).flipX(true);
    // Turned clockwise about its centre, so red moves from the lower left to the upper left and
    // blue to the upper right.
    make<Sprite>(path).to(stage.root()).p(210, 10).rotate(90);
    draw();
    EXPECT_TRUE(shows(5, 5, kRed));
    EXPECT_TRUE(shows(5, 15, kBlue));
    EXPECT_TRUE(shows(15, 15, kBlack));
    EXPECT_TRUE(shows(25, 5, kBlack));
    EXPECT_TRUE(shows(105, 5, kGreen));
    EXPECT_TRUE(shows(205, 15, kRed));
    EXPECT_TRUE(shows(215, 15, kBlue));

    // Hit tests follow the flip: (5, 15) now falls on the empty quarter and (15, 15) on blue. (25,
    // 5) lies outside the picture.
    EXPECT_FALSE(mirrored.isOpaqueAt({5, 15}));
    EXPECT_TRUE(mirrored.isOpaqueAt({15, 15}));
    EXPECT_FALSE(mirrored.isOpaqueAt({25, 5}));
}

TEST_F(Drawing, TintOpacityAndPictureAlphaBlendInDrawOrder) {
    box({0, 0, 400, 300}, kBlue).to(stage.root());
    // The alpha is 0.5 * 127.5 / 255 = 0.25, so the result is a quarter of the tint over three
    // quarters of the blue: (64, 32, 191).
    put(picture(10, 10, kWhite, 0.5)).color({255, 128, 0}).opacity(127.5);
    // Red and green overlap from x = 25 to 30, where the higher z wins although green was added
    // later.
    put(picture(10, 10, kRed), {20, 0}).z(2);
    put(picture(10, 10, kGreen), {25, 0}).z(1);
    draw();
    EXPECT_TRUE(shows(5, 5, {64, 32, 191}));
    EXPECT_TRUE(shows(27, 5, kRed));
    EXPECT_TRUE(shows(32, 5, kGreen));
}

TEST_F(Drawing, AbuttingTilesShowNeitherSeamsNorTheirNeighboursInTheAtlas) {
    const std::string green = picture(33, 33, kGreen);
    // An odd offset and scale put the tiles' edges between pixels, where seams would appear.
    Node& world = make<Node>().to(stage.root()).p(-7.3, -5.6).scale(1.37);
    // One column of red is in view, below the green, so it is drawn and put in the atlas too. A
    // gap, or filtering past a tile's border, would let red show.
    put(picture(33, 33, kRed), {-32, 0}).z(-1);
    for (int i = 0; i < 10; ++i) {
        put(green, {33 * i, 0}).to(world);
    }
    // Blue lies under the tiled sprite for the same reason.
    put(picture(33, 33, kBlue), {-32, 0}).to(world, 0).p(0, 33).scale(0.2);
    make<TiledSprite>(picture(33, 33,
                              [](int x, int y) {
                                  // The diagonal is off by 1, too little for shows() to mind, but
                                  // it makes the columns differ, so the picture has to be repeated
                                  // and cannot be stretched.
                                  return Pixel::of(x == y ? Color{1, 255, 0} : kGreen);
                              }),
                      Size{330, 200})
        .to(world)
        .anchor(0, 0)
        .p(0, 33);
    draw();
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            ASSERT_TRUE(shows(x, y, kGreen));
        }
    }
}

TEST_F(Drawing, HundredsOfPicturesShareADrawCallAndWhatIsUnseenCostsNothing) {
    // Colours differ between all 300: where i wraps at 256, i / 2 has moved on by 128.
    const auto colorOf = [](int i) { return Color{std::uint8_t(i), std::uint8_t(i / 2), 99}; };
    for (int i = 0; i < 300; ++i) {
        // Twenty to a row and fifteen rows fill the window. The smallest picture is 10 x 10, so
        // the pixel at offset 9 lies in each of them.
        put(picture(10 + i % 9, 10 + i % 7, colorOf(i)), {i % 20 * 20, i / 20 * 20});
    }
    const std::string path = corners();
    // Five that draw nothing: hidden, clear, just past the right edge, scaled to nothing, and a
    // picture without any alpha. None may add a quad to the 300.
    put(path).hide();
    put(path).opacity(0);
    put(path, {400, 0});
    put(path).scale(0);
    put(picture(50, 50, kRed, 0));
    const Renderer::Stats stats = draw();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.quads, 300);
    for (int i = 0; i < 300; ++i) {
        EXPECT_TRUE(shows(i % 20 * 20 + 9, i / 20 * 20 + 9, colorOf(i), 0));
    }
}

TEST_F(Drawing, WhatComesIntoViewIsDrawnThoughTheFrameBeforePassedItOver) {
    const std::string path = picture(20, 20, kRed);
    // Each builds, in a group just off the right of the screen, something that draws nothing on
    // the screen, and then changes it so that it does.
    struct Case {
        const char* change;
        std::function<Node&(Node& group)> build;
        std::function<void(Node&)> bringIntoView;
    };
    // The sprite spans 410 to 430 on a screen 400 wide, so turning or mirroring it about its left
    // edge brings it to 390.
    const auto sprite = [&](Node& group) -> Node& { return put(path).to(group); };
    const auto leftOfGroup = [&](Node& group) -> Node& { return put(path, {-100, 0}).to(group); };
    const std::vector<Case> cases{
        {"moved", sprite, [](Node& node) { node.p(-100, 0); }},
        {"anchored", sprite, [](Node& node) { node.anchor(1, 0); }},
        {"turned", sprite, [](Node& node) { node.rotate(180); }},
        {"mirrored by its scale", sprite, [](Node& node) { node.scale(-1, 1); }},
        {"skewed", sprite, [](Node& node) { node.skew(-45, 0); }},
        {"grown",
         [](Node& group) -> Node& { return make<ColorBox>(Size{}).anchor(1, 0).to(group); },
         [](Node& node) {
             node.contentSize({30, 10});
         }},
        {"shown", [&](Node& group) -> Node& { return leftOfGroup(group).hide(); },
         [](Node& node) { node.show(); }},
        {"no longer clear", [&](Node& group) -> Node& { return leftOfGroup(group).opacity(0); },
         [](Node& node) { node.opacity(255); }},
        {"given a child",
         [&](Node& group) -> Node& {
             // The group already has a hidden child, so it is not merely an empty node that gets
             // its first.
             leftOfGroup(group).hide();
             return group;
         },
         [&](Node& node) {
             put(path, {-100, 0}).to(node);
         }},
        {"given a picture",
         [](Node& group) -> Node& { return make<Sprite>().anchor(1, 0).to(group); },
         [&](Node& node) { node.display(path); }},
        {"lined", [](Node& group) -> Node& { return make<DrawNode>().to(group); },
         [](Node& node) {
             dynamic_cast<DrawNode&>(node).drawSegment({-100, 10}, {-50, 10}, 5, kRed);
         }},
        {"curved", [&](Node& group) -> Node& { return make<Curve>(path).to(group); },
         [](Node& node) {
             dynamic_cast<Curve&>(node).setPaths({{-100, 10}, {-50, 10}});
         }},
        {"turned inside out",
         [&](Node& group) -> Node& {
             // The child lies wholly outside its stencil, so nothing shows until the clip is
             // inverted.
             ClippingNode& clip = make<ClippingNode>(put(path)).to(group);
             put(path, {-100, 0}).to(clip);
             return clip;
         },
         [](Node& node) { dynamic_cast<ClippingNode&>(node).setInverted(true); }},
        {"filled up",
         [&](Node& group) -> Node& {
             return make<ProgressBar>(path).anchor(1, 0).to(group).setPercentage(0);
         },
         [](Node& node) { dynamic_cast<ProgressBar&>(node).setPercentage(100); }},
    };
    // The two lists visit the same tree; the one without culling tells what ought to be drawn.
    DrawList passing;
    DrawList walkingAll;
    walkingAll.setCulling(false);
    const auto frame = [&] {
        for (DrawList* list : {&passing, &walkingAll}) {
            list->begin(kScreen);
            stage.root().visit(*list, {}, 1);
        }
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        Node& group = make<Node>().to(stage.root()).p(kScreen.width + 10, 100);
        Node& node = test.build(group);
        // Drawn twice, so that the second frame can rely on what the first one noted about the
        // nodes.
        frame();
        frame();
        // Shows that the case is a fair one: without culling, too, nothing is drawn before the
        // change.
        EXPECT_TRUE(walkingAll.quads().empty());
        test.bringIntoView(node);
        frame();
        EXPECT_FALSE(walkingAll.quads().empty());
        // Fewer quads here would mean that a node was still passed over after its change.
        EXPECT_EQ(passing.quads().size(), walkingAll.quads().size());
        // Clears the case away, or its quads would be counted in the next one.
        group.remove();
        stage.step();
    }
}

TEST_F(Drawing, ABigPictureSkipsItsEmptyPartsAndBlendsOnlyItsSoftOnes) {
    // A hill with a soft upper edge, under an empty sky.
    const auto alphaAt = [](int x, int y) { return std::clamp((100 + x / 4 - y) / 8.0, 0.0, 1.0); };
    Sprite& hill =
        put(picture(400, 300, [&](int x, int y) { return Pixel::of(kGreen, alphaAt(x, y)); }));
    DrawList list;
    list.begin(kScreen);
    hill.visit(list, {}, 1);
    // One call for the opaque parts, without blending, and one for the soft edge.
    ASSERT_EQ(list.drawCalls(), 2);
    EXPECT_FALSE(list.batches()[0].blended);
    // The edge climbs from 100 to 199 of 300, about half the screen on average. The upper bound
    // leaves some room for parts that are cut more coarsely than the edge.
    EXPECT_GT(list.screensFilled(), 0.5);
    EXPECT_LT(list.screensFilled(), 0.6);

    box({0, 0, 400, 300}, kRed).to(stage.root(), -1);
    draw();
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; x += 3) {
            // Red shows through by what the hill's alpha leaves, so the two always add up to 255.
            const auto green = static_cast<std::uint8_t>(255 * alphaAt(x, y));
            ASSERT_TRUE(shows(x, y, {std::uint8_t(255 - green), green, 0}));
        }
    }
}

TEST_F(Drawing, PicturesAtTheirOwnSizeGoOnWholePixelsAndShowEveryTexelAndTheRestAreFiltered) {
    const std::string checks =
        picture(8, 8, [](int x, int y) { return Pixel::of((x + y) % 2 == 0 ? kRed : kBlue); });
    Sprite& exact = put(checks, {10, 10});
    // Halves round up, so this one is expected at (31, 11).
    Sprite& between = put(checks, {30.5, 10.5});
    Sprite& mirrored = put(checks, {50, 10}).flipX(true);
    Sprite& later = put(checks, {70, 9.7});
    Sprite& scaled = put(checks, {90, 10}).scale(1.5);
    Sprite& big = put(picture(100, 100, kRed), {100, 100});
    Sprite& bigScaled = put(picture(100, 100, kRed), {150, 150}).scale(1.5).opacity(200);
    DrawList list;
    // Gives each batch as its number of quads and whether it is exact, in draw order.
    const auto batchesOf = [&](std::initializer_list<Sprite*> sprites) {
        list.begin(kScreen);
        for (Sprite* sprite : sprites) {
            sprite->visit(list, {}, 1);
        }
        std::vector<std::pair<int, bool>> batches;
        for (const DrawList::Batch& batch : list.batches()) {
            batches.emplace_back(batch.quadCount, batch.exact);
        }
        return batches;
    };
    using Batches = std::vector<std::pair<int, bool>>;
    // Exact quads get a call of their own only when they cover enough of the screen; a filtered
    // call shows them just as well.
    EXPECT_EQ(batchesOf({&exact, &mirrored, &between, &later}), (Batches{{4, true}}));
    // The small exact quad joins the filtered call of the scaled one after it. The last has no
    // filtered quad after it and stays exact.
    EXPECT_EQ(batchesOf({&exact, &scaled, &later}), (Batches{{2, false}, {1, true}}));
    // Here the two exact quads lie between filtered ones, and all four end up in one call.
    EXPECT_EQ(batchesOf({&scaled, &exact, &between, &scaled}), (Batches{{4, false}}));
    // 100 x 100 pixels are a twelfth of the screen, enough for a call of its own.
    EXPECT_EQ(batchesOf({&big, &scaled}), (Batches{{1, true}, {1, false}}));
    // It is the exact quad's size that counts: a big filtered one after it still takes the small
    // one in.
    EXPECT_EQ(batchesOf({&exact, &bigScaled}), (Batches{{2, false}}));

    draw();
    // The corners after rounding: 30.5 goes to 31, 10.5 to 11 and 9.7 to 10.
    for (const auto& [left, bottom] : {std::pair{10, 10}, {31, 11}, {50, 10}, {70, 10}}) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The sprite at 50 is mirrored, so its columns run backwards.
                const int texel = left == 50 ? 7 - x : x;
                ASSERT_TRUE(shows(left + x, bottom + y, (texel + y) % 2 == 0 ? kRed : kBlue, 0));
            }
        }
    }
    // At one and a half, this pixel lies where four texels meet.
    EXPECT_TRUE(shows(91, 11, {128, 0, 128}, 3));

    // Shrunk to half, each pixel falls between four texels.
    draw({800, 600});
    // The centre of pixel 6 is at point 13, which is 3 texels into the picture at 10: a border
    // between texels both ways.
    EXPECT_TRUE(shows(6, 6, {128, 0, 128}, 3));
}

TEST_F(Drawing, PicturesAndTilesHalfAPixelOffStillMeetOnWholePixels) {
    const std::string green = picture(33, 20, kGreen);
    for (int i = 0; i < 13; ++i) {
        // The edges fall on halves that round alike: the first tile takes pixels 0 to 32 and the
        // next starts at 33, with y from 1 to 20.
        put(green, {33 * i - 0.5, 0.5});
    }
    // Repeated at 8 wide, and stretched from 8 wide, which all columns alike allow.
    const Color nearlyGreen{0, 254, 0};
    make<TiledSprite>(
        picture(8, 10, [&](int x, int) { return Pixel::of(x % 2 == 0 ? kGreen : nearlyGreen); }),
        Size{420, 10})
        .to(stage.root())
        .anchor(0, 0)
        .p(-0.5, 20.5);
    make<TiledSprite>(picture(8, 10, kGreen), Size{420, 10})
        .to(stage.root())
        .anchor(0, 0)
        .p(-0.5, 30.5);
    put(picture(420, 20, [](int x, int) { return Pixel::of(x % 2 == 0 ? kRed : kBlue); }),
        {-10.5, 40.5});
    draw();
    for (int x = 0; x < 400; ++x) {
        // Row 0 stays black because 0.5 rounds up to 1; all that lies above is shifted the same
        // way.
        ASSERT_TRUE(shows(x, 0, kBlack, 0)) << x;
        for (int y = 1; y <= 40; ++y) {
            ASSERT_TRUE(shows(x, y, kGreen, 1)) << x << ", " << y;
        }
        for (int y = 41; y <= 60; ++y) {
            // The picture starts at -10 after rounding, an even shift, so even pixels show even
            // texels. Tolerance 0 means that no neighbour is mixed in.
            ASSERT_TRUE(shows(x, y, x % 2 == 0 ? kRed : kBlue, 0)) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, AScreenOfAnotherShapeGetsBars) {
    // Far larger than the screen, so it would cover the bars if it were not cut off at the
    // screen's edge.
    box({-500, -500, 1000, 1000}, kRed).to(stage.root());
    box({0, 0, 10, 10}, kGreen).to(stage.root());
    // The scale is 3, the lesser of 400 / 100 and 300 / 100, so the screen is 300 wide with a bar
    // of 50 on each side. The green box covers x 50 to 80 and y 0 to 30.
    draw({100, 100});
    EXPECT_TRUE(shows(49, 150, kBlack));
    EXPECT_TRUE(shows(50, 150, kRed));
    EXPECT_TRUE(shows(350, 150, kBlack));
    EXPECT_TRUE(shows(79, 29, kGreen));
    EXPECT_TRUE(shows(80, 30, kRed));
}

TEST_F(Drawing, TilesRepeatFromTheTopAndBarsFillFromTheBottom) {
    const std::string path = corners();
    // The top row of tiles takes y 10 to 30; the lower row has 10 left and shows the upper half of
    // the picture. So (43, 5) is blue, not red.
    make<TiledSprite>(path, Size{45, 30}).to(stage.root()).anchor(0, 0);
    // 75 percent of 20 is 15, so row 14 is the last one filled.
    make<ProgressBar>(path).to(stage.root()).anchor(0, 0).p(100, 0).setPercentage(75);
    draw();
    EXPECT_TRUE(shows(25, 25, kBlue));
    EXPECT_TRUE(shows(35, 15, kGreen));
    EXPECT_TRUE(shows(43, 5, kBlue));
    EXPECT_TRUE(shows(46, 5, kBlack));
    EXPECT_TRUE(shows(105, 5, kRed));
    EXPECT_TRUE(shows(105, 14, kBlue));
    EXPECT_TRUE(shows(105, 15, kBlack));
}

TEST_F(Drawing, LinesHaveRoundEndsAndCurvesRepeatTheirPicture) {
    // 10 is the radius, so the line reaches from y = 10 to 30 and its round ends from x = 10 to
    // 90.
    DrawNode& lines = make<DrawNode>().to(stage.root()).drawSegment({20, 20}, {80, 20}, 10, kRed);
    // At half size the picture repeats every 10 along the path, counted from its start and not
    // afresh at each point. Pixel 122 is 2 into the third repeat, so red; counted from the bend at
    // 113 it would be green.
    make<Curve>(corners(), 0.5).to(stage.root()).setPaths({{100, 50}, {113, 50}, {140, 50}});
    draw();
    EXPECT_TRUE(shows(50, 28, kRed));
    EXPECT_TRUE(shows(50, 31, kBlack));
    EXPECT_TRUE(shows(88, 20, kRed));
    // 8 across and 8 up from the end is 11.3 away, beyond the radius, where a square end would
    // still be red.
    EXPECT_TRUE(shows(88, 28, kBlack));
    EXPECT_TRUE(shows(122, 47, kRed));
    EXPECT_TRUE(shows(137, 47, kGreen));
    EXPECT_TRUE(shows(132, 52, kBlue));
    EXPECT_TRUE(shows(132, 57, kBlack));
    lines.clear();
    draw();
    EXPECT_TRUE(shows(50, 20, kBlack));
}

TEST_F(Drawing, ClippingFollowsThePicturesAlphaAndTheThreshold) {
    // From the left: empty, faint, opaque.
    const std::string steps = picture(30, 10, [](int x, int) {
        return Pixel::of(kBlue, x < 10 ? 0 : x < 20 ? 0.3 : 1);
    });
    struct Case {
        double threshold;
        bool inverted;
        std::string_view seen;
    };
    // Each text tells four fields of 10 pixels: empty, faint, opaque, and beyond the stencil.
    // Inverting swaps seen and unseen, so what lies beyond the stencil shows too.
    const std::array<Case, 4> cases{
        {{0, false, ".##."}, {0.5, false, "..#."}, {0, true, "#..#"}, {0.5, true, "##.#"}}};
    for (int row = 0; row < 4; ++row) {
        const Case& tried = cases[row];
        box({0, 0, 40, 10})
            .to(clip(stage.root(), put(steps), tried.threshold, tried.inverted).p(0, 20 * row));
    }
    draw();
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(
                shows(10 * i + 5, 20 * row + 5, cases[row].seen[i] == '#' ? kWhite : kBlack));
        }
    }
}

TEST_F(Drawing, ClipsNestAndLeaveNothingBehindForTheNext) {
    ClippingNode& outer = clip(stage.root(), box({0, 0, 100, 100}));
    // Red is left where the outer clip lets it through and the inner box, 50 to 150, does not
    // cover it.
    box({0, 0, 400, 300}, kRed).to(clip(outer, box({50, 50, 100, 100}), 0, true));
    // Green crosses the inner hole, which must have no effect once the inner clip is done.
    box({0, 90, 400, 50}, kGreen).to(outer);
    box({0, 0, 10, 10}, kBlue).to(clip(stage.root(), box({300, 0, 10, 10}), 0, true));
    // A stencil off the screen covers nothing: inverted, it hides nothing; in the next line, not
    // inverted, it hides everything.
    box({200, 0, 10, 10}, kBlue).to(clip(stage.root(), box({900, 0, 10, 10}), 0, true));
    box({220, 0, 10, 10}, kBlue).to(clip(stage.root(), box({900, 0, 10, 10})));
    draw();
    EXPECT_TRUE(shows(25, 75, kRed));
    EXPECT_TRUE(shows(75, 75, kBlack));
    EXPECT_TRUE(shows(125, 25, kBlack));
    EXPECT_TRUE(shows(75, 95, kGreen));
    EXPECT_TRUE(shows(75, 105, kBlack));
    EXPECT_TRUE(shows(5, 5, kBlue));
    EXPECT_TRUE(shows(205, 5, kBlue));
    EXPECT_TRUE(shows(225, 5, kBlack));
}

TEST_F(Drawing, AnOutlineOfOnePictureMasksWithoutAStencilAndOneOfMoreUsesTheStencil) {
    // A turned bar with soft ends: what it clips is cut where a stencil would cut it.
    const std::string bar = picture(80, 10, [](int x, int) {
        return Pixel::of(kWhite, std::clamp(std::min(x, 79 - x) / 4.0, 0.0, 1.0));
    });
    Sprite& outline = put(bar).anchor(0.5, 0.5).p(100, 150).rotate(30);
    box({0, 0, 400, 300}, kRed).to(clip(stage.root(), outline, 0.5));
    // A single call shows that no stencil was set or cleared.
    EXPECT_EQ(draw().drawCalls, 1);
    // Along the bar, beside it, near its end and past it.
    expectShows({{100, 150, kRed},
                 {126, 135, kRed},
                 {126, 165, kBlack},
                 {100, 160, kBlack},
                 {130, 132, kRed},
                 {135, 130, kBlack}});
    // A small box, which shows a white texel.
    box({290, 90, 30, 30}, kBlue).to(clip(stage.root(), box({300, 100, 10, 10})));
    // The box clip adds one call to the bar's, so it too works without the stencil.
    EXPECT_EQ(draw().drawCalls, 2);
    EXPECT_TRUE(shows(305, 105, kBlue));
    EXPECT_TRUE(shows(295, 95, kBlack));
    // Two boxes: set, drawn through, cleared.
    ColorBox& pair = box({200, 0, 20, 20});
    // Placed within the other box, so it covers x 240 to 260 on the screen and leaves a gap from
    // 220.
    box({40, 0, 20, 20}).to(pair);
    box({150, 0, 200, 40}, kGreen).to(clip(stage.root(), pair));
    // The two masked calls from before, and three for the stencil.
    EXPECT_EQ(draw().drawCalls, 5);
    expectShows({{210, 10, kGreen}, {230, 10, kBlack}, {250, 10, kGreen}, {210, 30, kBlack}});
}

TEST_F(Drawing, MasksFollowTheWindowsZoomAndBars) {
    const std::string square = picture(100, 100, kWhite);
    // The 100 points of the square become 40 pixels: x from 200 to 240, and y from 30 + 120 = 150
    // to 190.
    box({0, 0, 1000, 600}, kRed).to(clip(stage.root(), put(square, {500, 300})));
    // 0.4 window pixels a point, under a bar 30 high.
    draw({1000, 600});
    EXPECT_TRUE(shows(220, 170, kRed));
    // 5 pixels outside each side of the square.
    for (const auto& [x, y] : {std::pair{195, 170}, {245, 170}, {220, 145}, {220, 195}}) {
        EXPECT_TRUE(shows(x, y, kBlack));
    }
    // A pixel a point, right of a bar 100 wide.
    stage.root().removeAllChildren();
    // With the bar, the square covers x 150 to 250 in the window.
    box({0, 0, 200, 300}, kRed).to(clip(stage.root(), put(square, {50, 50})));
    draw({200, 300});
    EXPECT_TRUE(shows(200, 100, kRed));
    EXPECT_TRUE(shows(145, 100, kBlack));
    EXPECT_TRUE(shows(255, 100, kBlack));
}

TEST_F(Drawing, AMaskInsideAStencilShowsOnlyWhereBothLetItThrough) {
    // Two boxes make the outer clip use the stencil, while the single picture inside it can be a
    // mask.
    ColorBox& pair = box({0, 0, 100, 100});
    box({150, 0, 100, 100}).to(pair);
    ClippingNode& outer = clip(stage.root(), pair);
    box({0, 0, 400, 300}, kGreen).to(clip(outer, put(picture(200, 50, kWhite), {50, 25})));
    draw();
    EXPECT_TRUE(shows(75, 50, kGreen));
    EXPECT_TRUE(shows(175, 50, kGreen));
    // Between the boxes, left of the picture, above it, and right of both.
    for (const auto& [x, y] : {std::pair{125, 50}, {25, 50}, {75, 90}, {275, 50}}) {
        EXPECT_TRUE(shows(x, y, kBlack));
    }
}

TEST_F(Drawing, OutlinesOfSeveralPicturesAreNeverTakenForOneNorLeaveBitsBehind) {
    // Two pictures, side by side in the atlas, with their borders between them.
    Node& both = make<Node>();
    // Two pixels apart on the screen: one quad stretched over both would fill the gap at 60 and
    // 61.
    put(picture(10, 10, kWhite), {50, 50}).to(both);
    put(picture(10, 10, kWhite), {62, 50}).to(both);
    box({0, 0, 100, 100}, kRed).to(clip(stage.root(), both));
    // A turned outline inside another clip sets bits outside it, which must not stay.
    Sprite& bar = put(picture(80, 10, kWhite)).anchor(0.5, 0.5).p(200, 50).rotate(90);
    // The bar stands upright from x = 195 to 205, half of it beyond the outer clip's edge at 200.
    box({0, 0, 400, 300}, kBlue).to(clip(clip(stage.root(), box({100, 0, 100, 100})), bar));
    ColorBox& pair = box({300, 200, 10, 10});
    box({20, 0, 10, 10}).to(pair);
    // Inverted, it shows wherever no bit is set, so a bit left behind by the bar would make a hole
    // at (202, 50).
    box({200, 0, 10, 100}, kGreen).to(clip(stage.root(), pair, 0, true));
    draw();
    expectShows({{55, 55, kRed},
                 {65, 55, kRed},
                 {60, 55, kBlack},
                 {61, 55, kBlack},
                 {198, 50, kBlue},
                 {202, 50, kGreen}});
}

TEST_F(Drawing, MissingAndDamagedPicturesShowNothing) {
    const std::string whole = *files.read(corners());
    // 50 bytes hold the whole PNG header but not the pixels.
    Files::writeAtomically(folder + "/cut.png", whole.substr(0, 50));
    Files::writeAtomically(folder + "/text.png", "not a picture at all, though long enough");
    EXPECT_EQ(put("no/such/picture").contentSize(), Size{});
    EXPECT_EQ(put(folder + "/text").contentSize(), Size{});
    EXPECT_FALSE(put(folder + "/cut").isOpaqueAt({5, 5}));
    EXPECT_EQ(draw().quads, 0);
    // The damaged files exist, so they do not count as missing.
    EXPECT_EQ(files.missing(), std::set<std::string>{"no/such/picture.png"});
}

TEST_F(Drawing, ReleasingKeepsWhatIsShownAndNeverMixesPicturesUp) {
    put(picture(10, 10, kRed));
    Sprite& leaving = put(picture(10, 10, kGreen), {20, 0});
    draw();
    leaving.remove();
    // The removed sprite must be collected first, or it would still be using its picture.
    stage.collect();
    stage.pictures().releaseUnused();
    EXPECT_EQ(stage.pictures().count(), 1);
    // As large as the green one was; whatever place it is given in the atlas, no green may show.
    put(picture(10, 10, kBlue), {20, 0});
    draw();
    EXPECT_TRUE(shows(5, 5, kRed));
    EXPECT_TRUE(shows(25, 5, kBlue));
}

TEST_F(Drawing, AnAtlasThatRunsOverStartsAfresh) {
    constexpr int kPageSide = 1024;
    const std::string file = *files.read(picture(500, 500, kRed));
    DrawList list(kPageSide);
    // A page of 1024 holds at most four pictures of 500 x 500, so 30 would need eight pages if
    // none were given up.
    for (int i = 0; i < 30; ++i) {
        const auto shown = std::make_shared<Picture>("", file, i);
        list.begin(kScreen);
        list.picture(*shown, {}, Pixel::of(kWhite));
        // The picture must still be drawn in the very frame in which the atlas starts afresh.
        ASSERT_EQ(list.drawCalls(), 1);
        ASSERT_LE(list.atlas().textures().size(), 3U);
    }
}

}  // namespace
}  // namespace daytrip
