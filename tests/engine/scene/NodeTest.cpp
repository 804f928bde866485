#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "support/ProcessorTime.h"

namespace daytrip {
namespace {

/// Gives a node `count` children, in turn at depths that fall and rise again, as a tray is filled;
/// answers the seconds that putting them in order took, and checks the order.
double orderChildren(int count) {
    Files files{Files::executableFolder()};
    Stage stage{files};
    Node& holder = make<Node>().to(stage.root());
    std::vector<Node*> added;
    for (int i = 0; i < count; ++i) {
        added.push_back(&make<Node>().to(holder, 775 - i % 16));
    }
    const double start = processorSeconds();
    const std::vector<Node*>& children = holder.children();
    const double seconds = processorSeconds() - start;
    // By depth, and at one depth in the order of coming.
    std::ranges::stable_sort(added, {}, [](const Node* node) { return node->z(); });
    EXPECT_EQ(children, added);
    return seconds;
}

TEST(Node, ThousandsOfChildrenOutOfOrderAreSortedInProportionToThem) {
    // The quickest of three, as a busy machine can slow a single run of a fraction of a millisecond
    // several times over.
    const auto quickest = [](int count) {
        return std::min({orderChildren(count), orderChildren(count), orderChildren(count)});
    };
    const double few = quickest(5'000);
    const double many = quickest(50'000);
    // Ten times the children; sliding each into place took two hundred times as long, 0.125 s.
    EXPECT_LT(many, 30 * few + 0.02) << fmt::format("{:.4f} s and {:.4f} s", few, many);
}

TEST(Node, AChildMovedInDepthComesBetweenItsNewNeighbours) {
    Files files{Files::executableFolder()};
    Stage stage{files};
    Node& holder = make<Node>().to(stage.root());
    Node& a = make<Node>().to(holder, 1);
    Node& b = make<Node>().to(holder, 2);
    Node& c = make<Node>().to(holder, 3);
    Node& d = make<Node>().to(holder, 2);
    EXPECT_THAT(holder.children(), ::testing::ElementsAre(&a, &b, &d, &c));
    c.z(0);
    a.z(2);
    EXPECT_THAT(holder.children(), ::testing::ElementsAre(&c, &a, &b, &d));
}

}  // namespace
}  // namespace daytrip
