#include "engine/files/Files.h"
#include "support/PlayTest.h"
#include "support/TestPlace.h"

namespace daytrip {
namespace {

using ::testing::Contains;
using ::testing::Not;

/// A low ledge whose drops reach far above its picture, as a table's do: it keeps whatever lands
/// there.
class S_ledge final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_ledge";
    static constexpr double kReach = 5;

    explicit S_ledge(const Params& params) : StaticNode(params) {
        _categoryName = "s_ledge";
        _canPlaceRole = true;
        contentSize({200, 40});
    }

    Rect dropArea() const override { return {0, 0, cw(), ch() * kReach}; }
    bool staticJudgeNode(Movable& node) override {
        node.standOn(*this, {.pos = {cw() / 2, ch() / 2}});
        return true;
    }
};

constexpr const char* kLayout = R"([
{"node": "S_ledge", "params": {"position": [600, 100]}}
])";
constexpr ItemType kTypes[] = {itemType<S_ledge>()};
constexpr TestPlace kPorch{.name = "porch", .width = 2560, .layout = kLayout, .types = kTypes};

class Reach : public PlayTest {
protected:
    Reach() : PlayTest("porch", {}, {.packs = {packOf<kPorch>()}}) {}

    S_ledge& ledge() { return item<S_ledge>(); }
};

// What is let go high above the ledge, but within the reach of its drops, is found and kept there;
// what is far from it passes the ledge by, in the search as in the drop.
TEST_F(Reach, ADropFarAboveAPictureIsTakenWhereTheItemSaysItsDropsReach) {
    Node& root = MivoTool::rootNode();
    const Point top{100, 40};
    struct Case {
        const char* where;
        Point local;
        bool kept;
    };
    const Case cases[] = {
        {"on the picture", {100, 20}, true},
        {"far above the picture, within its reach", top + Point{0, 120}, true},
        {"above its reach", top + Point{0, 200}, false},
        {"beside it", {-400, 20}, false},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.where);
        const Point here = root.convertToNodeSpace(ledge().convertToWorldSpace(check.local));
        std::vector<Node*> near;
        root.childrenTouchableIn(Rect{here.x - 2, here.y, 4, 4}, near);
        EXPECT_EQ(std::ranges::count(near, &ledge()) == 1, check.kept) << "the search";
        Movable& cup = game.add({{"node", "D_cup"}});
        game.drop(cup, ledge(), check.local);
        game.wait(1.5);
        EXPECT_EQ(cup.owner() == &ledge(), check.kept) << "the drop";
        cup.remove();
    }
}

}  // namespace
}  // namespace daytrip
