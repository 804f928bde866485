#include <gmock/gmock.h>

#include <random>

#include "engine/files/Files.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorBox.h"
#include "engine/scene/Sprite.h"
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

/// Of twenty turns, the quickest that the frontmost of `count` children took to leave its parent.
double frontmostLeaving(int count) {
    Files files{Files::executableFolder()};
    Stage stage{files};
    Node& heap = make<Node>().to(stage.root());
    Node& hand = make<Node>().to(stage.root());
    for (int i = 0; i < count; ++i) {
        make<Node>().to(heap, i % 16);
    }
    double quickest = 1;
    for (int turn = 0; turn < 20; ++turn) {
        Node& front = *heap.children().back();
        const double start = processorSeconds();
        front.to(hand);
        quickest = std::min(quickest, processorSeconds() - start);
        EXPECT_EQ(heap.children().size(), static_cast<std::size_t>(count - 1));
        front.to(heap, 15);
        heap.children();
    }
    return quickest;
}

// What a finger takes from a heap of thousands lies in front, and leaves its parent without a
// reading of all the children behind it.
TEST(Node, TheFrontmostOfThousandsLeavesWithoutAReadingOfThoseBehind) {
    const double few = frontmostLeaving(1'000);
    const double many = frontmostLeaving(100'000);
    // Sought from the first child on, the frontmost took some 50 microseconds among the many, where
    // it takes 2 among the few.
    EXPECT_LT(many, 3 * few + 5e-6)
        << fmt::format("{:.1f} and {:.1f} microseconds", few * 1e6, many * 1e6);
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

// Of nodes in different branches, the one whose branch is drawn first is behind, however deep
// either lies; of one that holds the other, neither is.
TEST(Node, OfTwoInDifferentBranchesTheOneWhoseBranchIsDrawnFirstIsBehind) {
    Files files{Files::executableFolder()};
    Stage stage{files};
    Node& floor = make<Node>().to(stage.root());
    Node& front = make<Node>().to(floor, 5);
    Node& back = make<Node>().to(floor, 1);
    Node& held = make<Node>().to(make<Node>().to(back, 9), 9);
    Node& inFront = make<Node>().to(front, -3);
    Node& sibling = make<Node>().to(back, 0);
    Node& elsewhere = make<Node>();
    EXPECT_TRUE(Node::isDrawnBefore(&held, &inFront));
    EXPECT_FALSE(Node::isDrawnBefore(&inFront, &held));
    EXPECT_TRUE(Node::isDrawnBefore(&back, &front));
    EXPECT_TRUE(Node::isDrawnBefore(&sibling, &held));
    EXPECT_FALSE(Node::isDrawnBefore(&held, &sibling));
    EXPECT_FALSE(Node::isDrawnBefore(&back, &held));
    EXPECT_FALSE(Node::isDrawnBefore(&held, &back));
    EXPECT_FALSE(Node::isDrawnBefore(&held, &elsewhere));
    back.z(7);
    EXPECT_TRUE(Node::isDrawnBefore(&inFront, &held));
}

/// A node whose hit test answers everywhere.
class Everywhere final : public Node {
public:
    bool hitTest(Point) const override { return true; }
    std::optional<Rect> reach() const override { return {}; }
};

/// A node that searches by area look for, which takes no touch, with marks that they can ask for.
/// They find it as high again above its content, and a little to its left.
class Sought final : public Node {
public:
    explicit Sought(std::uint8_t marks) : _marks(marks) {}
    bool isSoughtByArea() const override { return true; }
    std::optional<Rect> reach() const override { return Rect{-10, 0, cw() + 10, 2 * ch()}; }
    std::uint8_t areaMarks() const override { return _marks; }
    void mark(std::uint8_t marks) {
        _marks = marks;
        forgetExtent();
    }

private:
    std::uint8_t _marks;
};

/// Which children of `holder` have a touch-bound or sought node at or below them whose reach, or
/// anything at all for one that reaches anywhere, meets `area` of the holder's space: those a query
/// must give. With `marks`, only a sought node that carries one of them counts.
std::vector<Node*> childrenThatMustBeGiven(Node& holder, const Rect& area, std::uint8_t marks = 0) {
    std::vector<Node*> needed;
    for (Node* child : holder.children()) {
        bool meets = false;
        std::vector<std::pair<Node*, Affine>> below{{child, child->toParent()}};
        while (!below.empty() && !meets) {
            const auto [node, toHolder] = below.back();
            below.pop_back();
            const bool counts = marks == 0
                                    ? node->isTouchBound() || node->isSoughtByArea()
                                    : node->isSoughtByArea() && (node->areaMarks() & marks) != 0;
            const std::optional<Rect> reach = node->reach();
            meets = counts && (!reach || toHolder.bounds(*reach).intersects(area));
            for (Node* next : node->children()) {
                below.emplace_back(next, toHolder * next->toParent());
            }
        }
        if (meets) {
            needed.push_back(child);
        }
    }
    return needed;
}

/// Which children of `holder` have no touch-bound or sought node at or below them: those a query
/// that also asks for the bare ones must give wherever they lie.
std::vector<Node*> bareChildren(Node& holder) {
    std::vector<Node*> bare;
    for (Node* child : holder.children()) {
        bool holds = false;
        std::vector<Node*> below{child};
        while (!below.empty() && !holds) {
            Node* node = below.back();
            below.pop_back();
            holds = node->isTouchBound() || node->isSoughtByArea();
            below.insert(below.end(), node->children().begin(), node->children().end());
        }
        if (!holds) {
            bare.push_back(child);
        }
    }
    return bare;
}

// Play moves, turns, scales, re-parents, binds, marks and removes nodes between queries: a query
// never passes over a child that has something touch-bound or sought in the area, nor one for marks
// a child with a sought node that carries them there, nor, asked for them too, a child that holds
// none, and gives the children front to back, both for a few children and for a holder of
// hundreds, or of more than a thousand, whose blocks go in groups.
/// How many children a holder starts with, and for how many rounds of play.
struct Crowding {
    int children;
    int rounds;
};

class ATouchQuery : public ::testing::TestWithParam<Crowding> {};

TEST_P(ATouchQuery, PassesOverOnlyChildrenWithNothingTouchableInTheArea) {
    Files files{Files::executableFolder()};
    Stage stage{files};
    std::mt19937 random{7};
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>{low, high}(random);
    };
    Node& tray = make<Node>().to(stage.root(), 1);
    Node& shelf = make<Node>().to(stage.root(), 2);
    tray.p(300, 100).scale(1.5, 0.5).rotate(20);
    std::vector<Ref<Node>> nodes;
    const auto grow = [&](Node& parent) -> Node& {
        const auto marks = static_cast<std::uint8_t>(uniform(0, 1) < 0.3 ? 1 : 0);
        Node& node = (uniform(0, 1) < 0.2 ? make<Sought>(marks) : make<Node>())
                         .to(parent, std::floor(uniform(-3, 3)));
        node.p(uniform(-200, 200), uniform(-200, 200))
            .contentSize({uniform(0, 40), uniform(0, 40)});
        if (uniform(0, 1) < 0.6) {
            node.bindTouch();
        }
        nodes.emplace_back(node);
        return node;
    };
    for (int i = 0; i < GetParam().children; ++i) {
        grow(i % 5 == 0 ? shelf : tray);
    }
    Node& anywhere = make<Everywhere>().to(shelf);
    anywhere.bindTouch();
    const auto someNode = [&]() -> Node& {
        std::erase_if(nodes, [](const Ref<Node>& node) { return !node; });
        return *nodes[static_cast<std::size_t>(uniform(0, static_cast<double>(nodes.size())))];
    };
    for (int round = 0; round < GetParam().rounds; ++round) {
        for (int change = 0; change < 12; ++change) {
            Node& node = someNode();
            switch (static_cast<int>(uniform(0, 9))) {
                case 0:
                    node.p(node.point() + Point{uniform(-60, 60), uniform(-60, 60)});
                    break;
                case 1:
                    node.rotate(uniform(-180, 180));
                    break;
                case 2:
                    node.scale(uniform(0, 2), uniform(0, 2));
                    break;
                case 3:
                    node.contentSize({uniform(0, 60), uniform(0, 60)});
                    break;
                case 4:
                    if (auto* sought = dynamic_cast<Sought*>(&node);
                        sought && uniform(0, 1) < 0.5) {
                        sought->mark(sought->areaMarks() ^ 1);
                    } else {
                        node.isTouchBound() ? node.unbindTouch() : node.bindTouch();
                    }
                    break;
                case 5:
                    node.z(std::floor(uniform(-3, 3)));
                    break;
                case 6:
                    grow(uniform(0, 1) < 0.5 ? node : tray);
                    break;
                case 7:
                    node.remove();
                    break;
                default: {
                    Node& to = uniform(0, 1) < 0.5 ? someNode() : tray;
                    if (!to.isInside(node)) {
                        node.to(to);
                    }
                }
            }
        }
        for (int query = 0; query < 8; ++query) {
            const Rect area{uniform(-300, 500), uniform(-300, 300), uniform(0, 80), uniform(0, 80)};
            for (Node* holder : {&stage.root(), &tray, &someNode()}) {
                for (const auto& [marks, alsoBare] :
                     {std::pair<std::uint8_t, bool>{0, false}, {1, false}, {0, true}, {1, true}}) {
                    std::vector<Node*> given;
                    holder->childrenTouchableIn(area, given, marks, alsoBare);
                    std::vector<Node*> frontToBack = holder->children();
                    std::ranges::reverse(frontToBack);
                    std::vector<Node*> inOrder;
                    std::ranges::copy_if(
                        frontToBack, std::back_inserter(inOrder),
                        [&given](Node* node) { return std::ranges::count(given, node); });
                    ASSERT_EQ(given, inOrder) << "round " << round;
                    for (Node* needed : childrenThatMustBeGiven(*holder, area, marks)) {
                        ASSERT_THAT(given, ::testing::Contains(needed))
                            << "round " << round << ", marks " << int{marks};
                    }
                    // Asked only for what is drawn after one of them, it gives the same ones,
                    // as far as that one.
                    if (!frontToBack.empty()) {
                        const std::size_t pivot = static_cast<std::size_t>(
                            uniform(0, static_cast<double>(frontToBack.size())));
                        std::vector<Node*> after;
                        holder->visitChildrenTouchableIn(
                            area,
                            [&after](Node* child) {
                                after.push_back(child);
                                return true;
                            },
                            marks, alsoBare, frontToBack[pivot]);
                        std::vector<Node*> expected;
                        std::ranges::copy_if(given, std::back_inserter(expected), [&](Node* node) {
                            return Node::isBehind(frontToBack[pivot], node);
                        });
                        ASSERT_EQ(after, expected) << "round " << round << ", after a child";
                    }
                    for (Node* bare : alsoBare ? bareChildren(*holder) : std::vector<Node*>{}) {
                        ASSERT_THAT(given, ::testing::Contains(bare))
                            << "round " << round << ", marks " << int{marks} << ", bare";
                    }
                }
            }
        }
    }
    std::vector<Node*> all;
    tray.childrenTouchableIn({}, all);
    EXPECT_GT(all.size(), 100U) << "the tray still holds hundreds, as it should to be a test";
    std::vector<Node*> far;
    tray.childrenTouchableIn(Rect{1e5, 1e5, 10, 10}, far);
    EXPECT_THAT(far, ::testing::IsEmpty());
    // No node carries a second mark, and a query for it passes over all.
    tray.childrenTouchableIn({}, far, 2);
    EXPECT_THAT(far, ::testing::IsEmpty());
    std::vector<Node*> marked;
    tray.childrenTouchableIn({}, marked, 1);
    EXPECT_GT(marked.size(), 0U);
    EXPECT_LT(marked.size(), all.size());
    // Far from all, only the bare children come, and there are some, as there should be for a test.
    std::vector<Node*> bare;
    tray.childrenTouchableIn(Rect{1e5, 1e5, 10, 10}, bare, 0, true);
    EXPECT_THAT(bare, ::testing::UnorderedElementsAreArray(bareChildren(tray)));
    EXPECT_GT(bare.size(), 0U);
}

INSTANTIATE_TEST_SUITE_P(HundredsOrThousands, ATouchQuery,
                         ::testing::Values(Crowding{300, 150}, Crowding{1'600, 12}));

// A few children that come or change their depth among many are put in their places alone, as
// cubes dropped into a full tray; many, or one that left again, are put in order as before. Each
// way the children end as a sort by depth, and at one depth by coming, would leave them.
TEST(Node, ChildrenThatCameOrMovedOneAtATimeOrSeveralAreInOrder) {
    Files files{Files::executableFolder()};
    Stage stage{files};
    Node& holder = make<Node>().to(stage.root());
    std::mt19937 random(7);
    std::uniform_int_distribution<int> depth(0, 20);
    // Each child with the number of its coming, as the order at one depth follows it.
    std::vector<std::pair<Node*, int>> expected;
    int comings = 0;
    for (int i = 0; i < 300; ++i) {
        expected.emplace_back(&make<Node>().to(holder, depth(random)), comings++);
    }
    const auto check = [&](int round) {
        std::ranges::stable_sort(expected, [](const auto& a, const auto& b) {
            return a.first->z() != b.first->z() ? a.first->z() < b.first->z() : a.second < b.second;
        });
        std::vector<Node*> inOrder;
        std::ranges::transform(expected, std::back_inserter(inOrder),
                               &std::pair<Node*, int>::first);
        ASSERT_EQ(holder.children(), inOrder) << "round " << round;
    };
    check(0);
    for (int round = 1; round <= 200; ++round) {
        const auto pick = [&] { return random() % expected.size(); };
        switch (round % 4) {
            case 0:  // One moves in depth.
                expected[pick()].first->z(depth(random));
                break;
            case 1:  // One to three come, as cubes into a tray.
                for (int come = 0; come <= round % 3; ++come) {
                    expected.emplace_back(&make<Node>().to(holder, depth(random)), comings++);
                }
                break;
            case 2: {  // One moves, then leaves.
                const std::size_t gone = pick();
                expected[gone].first->z(depth(random));
                expected[gone].first->remove();
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(gone));
                break;
            }
            default:  // Two move, one of them twice.
                for (const std::size_t moved : {pick(), pick()}) {
                    expected[moved].first->z(depth(random));
                }
                expected.front().first->z(depth(random));
                break;
        }
        check(round);
    }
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

/// A node that keeps each child it hears of.
class Listener final : public Node {
public:
    Listener() { hearChildren(); }
    std::vector<Node*> heard;

protected:
    void childChanged(Node& child) override { heard.push_back(&child); }
};

// A node that hears its children hears of one that comes, moves, changes its depth, draws
// differently, leaves for another parent or is removed, both where it has a few children and where
// it has so many that it keeps them apart.
TEST(Node, AParentThatHearsItsChildrenHearsOfEachChange) {
    for (const int others : {2, 200}) {
        Files files{Files::executableFolder()};
        Stage stage{files};
        Listener& listener = make<Listener>();
        listener.to(stage.root());
        Node& elsewhere = make<Node>().to(stage.root());
        for (int i = 0; i < others; ++i) {
            make<Node>().to(listener, i % 5);
        }
        listener.settleTouches();
        std::ignore = listener.children();
        Node& child = make<Node>();
        const std::vector<std::pair<std::string, std::function<void()>>> changes{
            {"came", [&] { child.to(listener, 1); }},
            {"moved", [&] { child.p(10, 20); }},
            {"went deeper", [&] { child.z(7); }},
            {"was made clear", [&] { child.opacity(0); }},
            {"left", [&] { child.changeParent(elsewhere); }},
            {"came back", [&] { child.changeParent(listener); }},
            {"was removed", [&] { child.remove(); }},
        };
        for (const auto& [what, change] : changes) {
            listener.heard.clear();
            change();
            EXPECT_THAT(listener.heard, ::testing::Contains(&child))
                << what << ", among " << others;
            listener.settleTouches();
            std::ignore = listener.children();
        }
    }
}

// A frame reads every node it walks, and most nodes have few children or none: what only a parent
// of many keeps is made apart, as it gets them, so that a new field every node pays for is chosen
// on purpose. Here a node takes 360 bytes, and a sprite 400.
TEST(Node, EveryNodePaysOnlyForWhatEveryNodeUses) {
    EXPECT_LE(sizeof(Node), 360U);
    EXPECT_LE(sizeof(Sprite), 400U);
}

}  // namespace
}  // namespace daytrip
