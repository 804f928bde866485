/*
 * Checks how the host starts up, and how a running game answers its keys, its window and typed
 * commands. The start-up tests build a Host on scratch folders and tell apart a failing module,
 * which makes startUp return false, from a damaged archive, whose error leaves startUp as an
 * exception. The Shell tests share the fixture's running game and send command lines to it,
 * reading ids out of one answer to build the next command.
 */
#include "drive/Commands.h"
#include "engine/files/Files.h"
#include "host/bridge/ErrorHandler.h"
#include "host/shell/StartUp.h"
#include "host/ui/ButtonLayer.h"
#include "support/YardTest.h"

namespace daytrip {
namespace {

using ::testing::HasSubstr;

TEST(StartUp, EndsAtTheModuleThatFailsAndReportsIt) {
    const ScratchFolder saves;
    Host host({.store = saves.path(), .root = Files::executableFolder()});
    std::string loaded;
    EXPECT_FALSE(startUp(host, {{"one", [&](Host&) { loaded += "1"; }},
                                {"two", [](Host&) { throw Error("no luck"); }},
                                {"three", [&](Host&) { loaded += "3"; }}}));
    EXPECT_EQ(loaded, "1");
    EXPECT_THAT(saves.read("crash-reports.txt"), HasSubstr("[nullScene]no luck"));
}

TEST(StartUp, NamesAnArchiveThatIsDamaged) {
    const ScratchFolder root;
    root.write("res/box.bin", "not an archive");
    Host host({.store = root / "saves", .root = root.path()});
    EXPECT_THAT([&] { startUp(host); }, ::testing::ThrowsMessage<Error>(HasSubstr("res/box.bin")));
}

class Shell : public YardTest {
protected:
    Value ask(const std::string& line) { return runCommand(game, line); }
    // Searches a fresh tree at each call, so earlier commands show in the answer. The first match
    // wins, and an empty Value comes back when no node has the type.
    Value nodeOfType(std::string_view type) {
        const Value tree = ask("tree");
        for (const Value& node : tree["nodes"].list()) {
            if (node["type"].text() == type) {
                return node;
            }
        }
        return {};
    }
};

TEST_F(Shell, TheBackKeyLeavesUnlessTheButtonsAreHidden) {
    Scene& scene = *D::getRunningScene();
    scene.getButtonLayer()->hide();
    game.host().pressBack();
    game.wait(1);
    ASSERT_EQ(D::getRunningScene(), &scene);
    scene.getButtonLayer()->show();
    game.host().pressBack();
    game.wait(1);
    EXPECT_EQ(D::getRunningScene()->name, "picker");
    EXPECT_EQ(D::getRunningScene()->_preScene, "yard");
}

// Height stays 720 and width follows the window's shape between 1080 and 1600: 1024x768 would give
// 960 and is raised, 1920x1080 gives 1280 exactly, and 3000x900 would give 2400 and is cut. The
// scene is entered again after each resize because the new size is taken up by the next scene.
TEST_F(Shell, TheNextSceneFitsTheWindowWithinLimits) {
    for (const auto& [window, width] :
         {std::pair{Size{1024, 768}, 1080}, {{1920, 1080}, 1280}, {{3000, 900}, 1600}}) {
        game.host().resizeWindow(window);
        reenter();
        EXPECT_EQ(V::fullSize(), Size(width, 720));
    }
}

TEST_F(Shell, TheDriversCommandsPlayAndAnswer) {
    ASSERT_TRUE(ask(R"(enter yard {"nowBgPoint": [-100, 0]})")["ok"].flag());
    const int table = nodeOfType("S_table")["id"].integer();
    EXPECT_EQ(ask(fmt::format("point {} 250 0", table))["x"].number(), 200);
    const int toy = ask(R"(add {"node": "D_toy", "params": {"tag": 79}})")["id"].integer();
    EXPECT_TRUE(ask(fmt::format("drop {} {} 400 120", toy, table))["ok"].flag());
    EXPECT_EQ(nodeOfType("D_toy")["parent"].integer(), table);
    EXPECT_EQ(nodeOfType("D_toy")["kind"].text(), "dynamic");
    EXPECT_EQ(ask("sounds")["played"], Value(Value::List{26100001, 26100002}));

    // Null before the tap shows that the 1 read afterwards was written by tapping the sun.
    EXPECT_TRUE(ask("store WEATHER_DAY_OR_NIGHT common")["value"].isNull());
    ask(fmt::format("tap {}", nodeOfType("S_sun")["id"].integer()));
    EXPECT_EQ(ask("store WEATHER_DAY_OR_NIGHT common")["value"], Value(1));

    // The count must grow by 150: at 60 frames a second, the wait of 0.5 adds 30 and the monkey's
    // 2 seconds add 120, so the role and shot commands may not advance the game.
    const int frame = ask("stats")["frame"].integer();
    for (const std::string& line : {std::string("wait 0.5 draw"), std::string("role baby"),
                                    std::string("monkey 2"), "shot " + saves / "a.png"}) {
        EXPECT_TRUE(ask(line)["ok"].flag()) << line;
    }
    EXPECT_EQ(ask("stats")["frame"].integer(), frame + 150);
    EXPECT_GT(ask("stats")["drawCalls"].integer(), 0);
    EXPECT_TRUE(saves.has("a.png"));

    // Bad input must come back as an error text, not as an exception, whether the command, its
    // argument, the id, the place or the JSON is at fault.
    for (const char* bad : {"", "dance", "wait", "wait -1", "wait nan", "tap 99999", "enter moon",
                            "role dragon", "add {", R"(add {"node": "D_no"})"}) {
        EXPECT_TRUE(ask(bad)["error"].isText()) << bad;
    }
}

}  // namespace
}  // namespace daytrip
