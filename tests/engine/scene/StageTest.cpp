#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "support/ProcessorTime.h"

namespace daytrip {
namespace {

/// Among `kept` nodes, removes one a step; answers the seconds that the steps took.
double stepsRemovingOneAmong(int kept) {
    Files files{Files::executableFolder()};
    Stage stage{files};
    Node& holder = make<Node>().to(stage.root());
    for (int i = 0; i < kept; ++i) {
        make<Node>().to(holder);
    }
    constexpr int kSteps = 300;
    std::vector<Ref<Node>> going;
    for (int i = 0; i < kSteps; ++i) {
        going.emplace_back(make<Node>().to(stage.root()));
    }
    stage.step();
    const double start = processorSeconds();
    for (const Ref<Node>& node : going) {
        node->remove();
        stage.step();
    }
    const double seconds = processorSeconds() - start;
    EXPECT_EQ(stage.nodeCount(), static_cast<std::size_t>(kept) + 1);
    return seconds;
}

// A place may hold a hundred thousand things; what goes in a step is freed at its end, and that
// costs no more for all that stays.
TEST(Stage, FreeingARemovedNodeCostsTheSameAmongManyAsAmongFew) {
    const double few = stepsRemovingOneAmong(1'000);
    const double many = stepsRemovingOneAmong(100'000);
    // Walking all that there is to free one took hundreds of times as long among the many.
    EXPECT_LT(many, 10 * few + 0.005) << fmt::format("{:.4f} s and {:.4f} s", few, many);
}

TEST(Stage, NodesFreedInTurnLeaveTheRestAsTheyWere) {
    Files files{Files::executableFolder()};
    Stage stage{files};
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 100; ++i) {
        nodes.emplace_back(make<Node>().to(stage.root()));
    }
    // Freeing more than half closes the gaps, and the order and the rest are kept.
    for (int i = 0; i < 100; i += 3) {
        nodes[i]->remove();
    }
    stage.step();
    for (int i = 1; i < 100; i += 3) {
        nodes[i]->remove();
    }
    make<Node>();
    stage.step();
    ASSERT_EQ(stage.nodeCount(), 33U);
    std::vector<Node*> expected;
    for (int i = 2; i < 100; i += 3) {
        EXPECT_TRUE(nodes[i]);
        expected.push_back(nodes[i].get());
    }
    EXPECT_EQ(stage.root().children(), expected);
    for (int i = 2; i < 100; i += 3) {
        nodes[i]->remove();
    }
    stage.step();
    EXPECT_EQ(stage.nodeCount(), 0U);
}

}  // namespace
}  // namespace daytrip
