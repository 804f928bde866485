/*
 * Lays boxes over a node to show or find a rectangle by eye, and turns a nested list into text.
 * The grey box handles touches itself, while the red one binds none.
 */
#include "packs/common/DebugAids.h"

#include "host/Kit.h"

namespace daytrip {
namespace {

class LocatingBox final : public ColorBox {
public:
    using ColorBox::ColorBox;

    void bindTouchLocate() { bindTouch(); }
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchMoved(const Touch& touch) override {
        // The finger's delta is added in world space and the sum then converted to the parent's,
        // so the box keeps up with the finger under a scaled parent too.
        p(getParent()->convertToNodeSpace(worldpoint() + touch.delta));
    }
    void onTouchEnded(const Touch&) override { logLine(fmt::format("({}, {})", px(), py())); }
};

// Adds nothing to its base: the type itself is the mark by which `showHelp` finds a box that it
// made before.
class HelpBox final : public ColorBox {
public:
    using ColorBox::ColorBox;
};

}  // namespace

Node& loadTestNode(Node& parent, const Rect& rect) {
    auto& box = make<LocatingBox>(Size{rect.width, rect.height}, Color{100, 100, 100});
    box.to(parent.bindTouch(), 99999).anchor(0, 0).p(rect.origin());
    box.bindTouchLocate();
    return box;
}

Node& showHelp(Node& node, std::optional<Rect> rect) {
    const bool isShowHelp = !node.childrenOf<HelpBox>().empty();
    if (!isShowHelp) {
        const Rect area = rect.value_or(Rect{0, 0, node.cw(), node.ch()});
        auto& box = make<HelpBox>(Size{area.width, area.height}, Color{255, 0, 0});
        box.to(node, 100000).p(area.center()).opacity(100);
    }
    return node;
}

std::string dumpTable(const Value& list) {
    std::string text = "[ ";
    // A null ends the walk, so 1, null, 2 gives "[ 1, ]".
    for (const Value& entry : list.list()) {
        if (entry.isNull()) {
            break;
        }
        text += entry.isList()    ? dumpTable(entry)
                : entry.isTable() ? "userdata"
                                  : entry.text(entry.dump());
        text += ", ";
    }
    return text + "]";
}

}  // namespace daytrip
