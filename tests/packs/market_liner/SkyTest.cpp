/*
 * Checks the sky and sea behind both floors: day and night, weather, stars, sea creatures, and
 * which touches reach the sun. Tests change the time by tapping the sun or moon, or the weather by
 * writing its type and remaining seconds before a floor opens, then let game time pass and compare
 * pictures. expectLook() describes a finished day or night, so it has to follow the end of a
 * transition. WideSky repeats the tap on a wider screen, where other items overlap the sun.
 */
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/sky/Bg_sun.h"
#include "packs/market_liner/node/sky/ObservationDeckBg.h"
#include "packs/market_liner/node/sky/S_bg.h"
#include "support/PlayTest.h"

namespace daytrip::liner {
namespace {

class Sky : public PlayTest {
protected:
    // The starting view matters, because tapSkyBody() needs the sun or moon in the open; from some
    // other views a wall covers it.
    Sky() : PlayTest("liner", {.nowBgPoint = {-3970, 0}}) {}

    void tapSkyBody() { game.tap(isNight() ? *mainLayer()._moon : *mainLayer()._sun); }
    Sprite& sprite(std::string_view pathPart) { return *sprites(pathPart).at(0); }
    long countShown(std::string_view pathPart) {
        // A sprite can be switched on and yet fully transparent, so both are asked.
        return std::ranges::count_if(
            sprites(pathPart), [](Sprite* one) { return one->isShown() && one->opacity() > 0; });
    }
    /// Opens a floor in a weather that has this long to go.
    void enterIn(WeatherType weather, double seconds, int floor = 1) {
        game.leave();
        // Written after leaving and before entering, so the new floor finds these values as it
        // opens.
        liner::game().LINER_WEATHER_TYPE = weather;
        liner::game().LINER_WEATHER_TYPE_DURATION = seconds;
        game.enter("liner", {.nowIndex = floor});
    }
    static WeatherType weather() { return liner::game().LINER_WEATHER_TYPE; }

    void expectLook(bool night) {
        EXPECT_EQ(isNight(), night);
        EXPECT_EQ(sprite("bg/sky/1_1").opacity(), night ? 255 : 0);
        // This picture belongs to neither end of the change, so it must be gone both by day and by
        // night.
        EXPECT_EQ(sprite("bg/sky/1_2").opacity(), 0);
        EXPECT_EQ(sprite("bg/cloud/1").color(),
                  (night ? Color{18, 53, 158} : Color{238, 255, 245}));
        EXPECT_EQ(sprite("land/sea2").programFloat("u_opa"), night ? 1 : 0);
        EXPECT_EQ(countShown("bg/star/1") > 0, night);
    }
};

TEST_F(Sky, NightComesThroughDuskAndIsRemembered) {
    expectLook(false);
    tapSkyBody();
    game.wait(0.5);
    // Half a second in, the second sea picture has almost replaced the first; both checks would
    // fail on a direct cut from day to night.
    EXPECT_GT(sprite("bg/sea/1_2").opacity(), 240);
    EXPECT_LT(sprite("bg/sea/1_1").opacity(), 15);
    game.wait(2);
    expectLook(true);

    restart();
    expectLook(true);
    tapSkyBody();
    game.wait(2.5);
    expectLook(false);
    EXPECT_EQ(sprites("sunshine1").size(), 1);
}

TEST_F(Sky, ATapRightAfterEnteringStillEndsAtTheStoredTime) {
    // The first pass enters by day and ends at night; the second enters in that night and ends by
    // day.
    for (bool night : {true, false}) {
        game.enter("liner", {.nowBgPoint = {-3970, 0}});
        game.wait(0.05);
        tapSkyBody();
        game.wait(2.5);
        expectLook(night);
    }
}

TEST_F(Sky, TheSunIsTappedThroughAWindowButNotThroughAWall) {
    const auto canTapSun = [this](int floor, double viewX) {
        game.enter("liner", {.nowBgPoint = {-viewX, 0}, .nowIndex = floor});
        game.wait(0.6);
        return game.grabPoint(*mainLayer()._sun).has_value();
    };
    EXPECT_TRUE(canTapSun(1, 2200));
    EXPECT_FALSE(canTapSun(1, 2900));
    EXPECT_FALSE(canTapSun(2, 4690));
}

TEST_F(Sky, RainFallsRipplesTheSeaAndClearsUp) {
    enterIn(WeatherType::Rain, 10);
    // All ripples exist as soon as the floor opens, shown or not. The later checks count those
    // that are visible.
    EXPECT_EQ(sprites("fishrod/wave/1_2").size(), 442);
    game.wait(8);
    EXPECT_GT(countShown("bg/weather/2"), 200);
    EXPECT_GT(countShown("fishrod/wave/1_2"), 50);
    game.wait(12);
    EXPECT_EQ(weather(), WeatherType::Normal);
    EXPECT_EQ(countShown("bg/weather/2"), 0);
    EXPECT_EQ(countShown("fishrod/wave/1_2"), 0);
}

TEST_F(Sky, TheWeathersClockRunsOnlyOnTheLiner) {
    enterIn(WeatherType::Snow, 20);
    game.wait(12);
    game.leave();
    game.wait(100);
    game.enter("liner", {.nowIndex = 2});
    // The snow has 20 seconds to go. The 12 before leaving and these 6 make 18, so it still snows;
    // the 100 seconds away do not count. Four more make 22, which ends it, and the last flakes get
    // another 14 seconds to disappear.
    game.wait(6);
    EXPECT_EQ(weather(), WeatherType::Snow);
    EXPECT_GT(countShown("bg/weather/1"), 50);
    game.wait(4);
    EXPECT_EQ(weather(), WeatherType::Normal);
    game.wait(14);
    EXPECT_TRUE(sprites("bg/weather/1").empty());

    enterIn(WeatherType::Normal, 1);
    game.wait(2);
    EXPECT_NE(weather(), WeatherType::Normal);
}

TEST_F(Sky, AQuickNightDayNightKeepsOneSetOfStarsAndMeteorsOverTheDeck) {
    game.enter("liner", {.nowIndex = 2});
    game.wait(0.6);
    // Three taps from day lead to night, day and night again. Exact counts afterwards show that
    // the first night's stars and meteors were not added to those of the second.
    for (int tap = 0; tap < 3; ++tap) {
        tapSkyBody();
        game.wait(2.1);
    }
    game.wait(20);
    EXPECT_EQ(sprites("night/star").size(), 22);
    EXPECT_EQ(sprites("meteor/1").size(), 6);

    tapSkyBody();
    game.wait(4);
    EXPECT_TRUE(sprites("observation_deck/night").empty());
}

TEST_F(Sky, SeaCreaturesTakeTurnsAndANodeCanBeBakedIntoAPicture) {
    Bg& background = mainLayer().background();
    for (int number = 0; number < 4; ++number) {
        background.loadDec();
    }
    game.wait(60);
    for (const char* path : {"bg/dec/1", "bg/dec/2", "bg/dec/3", "bg/dec/4"}) {
        // The rectangle spans x 399 to 5001 and y 449 to 551.
        EXPECT_TRUE((Rect{399, 449, 4602, 102}.contains(sprite(path).point()))) << path;
    }
    background.removeDec();
    EXPECT_EQ(sprites("bg/dec/").size(), 3);

    const Ref<Node> box = Tool::loadMask({20, 20}, kWhite, 255).to(background).p(500, 500);
    const Sprite& baked = background.creatWave(*box, {}, 7, {64, 64});
    // The node is used up by the baking, which empties the reference; `box` must not be used from
    // here on.
    EXPECT_FALSE(box);
    // A reflection: what stood at the foot of the picture is now at its top.
    EXPECT_TRUE(baked.flipY());
    // In a picture 64 high, a spot 10 above the foot turns up at 64 - 10 = 54.
    EXPECT_TRUE(baked.isOpaqueAt({10, 54}));
    EXPECT_FALSE(baked.isOpaqueAt({10, 10}));
}

TEST_F(Sky, ARainyNightStaysWithinTheDrawingBudget) {
    tapSkyBody();
    enterIn(WeatherType::Rain, 60);
    game.wait(8);
    // Seven views, from 0 to 3900 in steps of 650, each of which has to keep within both limits by
    // itself.
    for (double x = 0; x < 4000; x += 650) {
        mainLayer()._bg->scrollTo(-x);
        game.wait(0.05);
        game.draw();
        EXPECT_LE(game.drawStats().drawCalls, 80) << x;
        EXPECT_LE(game.drawStats().screensFilled, 6) << x;
    }
}

/// The widest screen, where the sun at the top centre stands behind the fishing rod on the quay.
class WideSky : public PlayTest {
protected:
    WideSky() : PlayTest("liner", {}, {.screen = {V::kWidest, V::kHeight}}) {}
};

TEST_F(WideSky, TheSunTakesATapThroughTheClearPartsOfTheFishingRodAndTheRodKeepsItsOwn) {
    Item& rod = item("S_fishrod");
    const Point middle = mainLayer()._sun->getBoundingBoxWorld().center();
    ASSERT_TRUE(rod.getBoundingBoxWorld().contains(middle));
    // The tap proves something just when the rod's box covers the sun's middle while its picture
    // is clear there, so both are required first.
    ASSERT_FALSE(rod.isSolidAt(middle));

    // A coin beside the sun keeps the touch in its clear corner, where its grip is.
    Movable& coin = game.add("D_coin", {});
    // Hung on the root at its old place on screen, the coin has a point() in the same space as the
    // world boxes used to shift it.
    coin.placeNode(MivoTool::rootNode(),
                   {.pos = coin.getParent()->convertToWorldSpace(coin.point())});
    const Rect box = coin.getBoundingBoxWorld();
    // With its centre here, the coin reaches 3 units past the sun's middle to the right and above.
    // A coin 60 by 60 would be centred 27 to the left and 27 below.
    const Point corner = middle - Point{box.width / 2 - 3, box.height / 2 - 3};
    coin.p(coin.point() + (corner - box.center()));
    ASSERT_FALSE(coin.isSolidAt(middle));
    game.down(middle);
    EXPECT_EQ(coin.getParent(), &mainLayer());
    // Released 300 lower, the coin no longer covers the sun for the press that follows.
    game.up(middle + Point{0, -300});
    EXPECT_FALSE(isNight());

    game.down(middle);
    game.up(middle);
    EXPECT_TRUE(isNight());

    game.wait(2.5);
    // Drops the sounds heard so far, so the one found below comes from the tap on the rod.
    game.played();
    game.tap(rod);
    EXPECT_THAT(game.played(), ::testing::Contains(26116003));
}

}  // namespace
}  // namespace daytrip::liner
