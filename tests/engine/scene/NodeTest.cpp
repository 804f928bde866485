#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorBox.h"
#include "engine/scene/Stage.h"
#include "support/ProcessorTime.h"

namespace daytrip {
namespace {

/// The seconds that two ways of putting children in order took.
struct Ordering {
    double children = 0;  ///< The node's own, as it is asked for them.
    double sorting = 0;   ///< A plain sort of the same, which takes n log n.
};

/// Gives a node `count` children, in turn at depths that fall and rise again, as a tray is filled;
/// answers how long putting them in order took, and checks the order.
Ordering orderChildren(int count) {
    Files files{Files::executableFolder()};
    Stage stage{files};
    Node& holder = make<Node>().to(stage.root());
    std::vector<Node*> added;
    for (int i = 0; i < count; ++i) {
        added.push_back(&make<Node>().to(holder, 775 - i % 16));
    }
    Ordering took;
    double start = processorSeconds();
    const std::vector<Node*>& children = holder.children();
    took.children = processorSeconds() - start;
    // By depth, and at one depth in the order of coming.
    start = processorSeconds();
    std::ranges::stable_sort(added, {}, [](const Node* node) { return node->z(); });
    took.sorting = processorSeconds() - start;
    EXPECT_EQ(children, added);
    return took;
}

// A holder of thousands, as a full tray, is put in order at about the cost of sorting them. It is
// weighed against a plain sort of the same nodes in the same run, as the time that either takes
// grows with the nodes' memory as much as with their number, and the more so under the sanitizers.
TEST(Node, ThousandsOfChildrenOutOfOrderAreSortedInProportionToThem) {
    Ordering quickest{1e9, 1e9};
    for (int run = 0; run < 3; ++run) {
        const Ordering took = orderChildren(50'000);
        quickest.children = std::min(quickest.children, took.children);
        quickest.sorting = std::min(quickest.sorting, took.sorting);
    }
    // The node's own takes a sixth of the plain sort or less; sliding each into place took nearly
    // twice as long as the plain sort, and nine times under the sanitizers.
    EXPECT_LT(quickest.children, 0.6 * quickest.sorting + 0.002)
        << fmt::format("{:.4f} s against {:.4f} s", quickest.children, quickest.sorting);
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

/// What a node answers of itself as one class, and what a cast says, for the classes that answer
/// by a mark.
template <class T>
void expectAnswersAsACast(Node& node) {
    EXPECT_EQ(node.as<T>(), dynamic_cast<T*>(&node)) << typeid(node).name();
    EXPECT_EQ(std::as_const(node).as<T>(), dynamic_cast<const T*>(&node)) << typeid(node).name();
}

/// A sprite of a class of its own, which has no mark: as it is taken down it is a sprite still.
class Probe final : public Sprite {
public:
    explicit Probe(bool& spriteAtTheEnd) : _spriteAtTheEnd(spriteAtTheEnd) {}
    ~Probe() override { _spriteAtTheEnd = as<Sprite>() == this && as<ColorBox>() == nullptr; }

private:
    bool& _spriteAtTheEnd;
};

TEST(Node, AnswersAsItsOwnClassAndItsBasesAsACastWould) {
    bool spriteAtTheEnd = false;
    {
        Files files{Files::executableFolder()};
        Stage stage{files};
        Node& plain = make<Node>();
        Node& sprite = make<Sprite>();
        Node& box = make<ColorBox>(Size{4, 4});
        Node& clip = make<ClippingNode>();
        Node& probe = make<Probe>(spriteAtTheEnd);
        for (Node* node : {&plain, &sprite, &box, &clip, &probe}) {
            expectAnswersAsACast<Sprite>(*node);
            expectAnswersAsACast<ColorBox>(*node);
            expectAnswersAsACast<ClippingNode>(*node);
            expectAnswersAsACast<Probe>(*node);
        }
    }
    EXPECT_TRUE(spriteAtTheEnd);
}

}  // namespace
}  // namespace daytrip
