#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/audio/SoundHandle.h"
#include "host/world/Item.h"
#include "host/world/WorldRoot.h"

namespace daytrip {

class Balloon;
class Population;
class Scene;
class Scroller;

/// The layer that holds a place's world. A pack's `Main` derives from it, builds the world in
/// `onRender`, and keeps as members the registry through which its items find each other.
class BaseMainLayer : public Node {
public:
    BaseMainLayer();
    ~BaseMainLayer() override;

    /// After 0.3 s starts play and fades the white cover out.
    void onEnterTransitionFinish() override;
    /// Stops the music.
    void onExitTransitionStart() override;

    Scene& getScene() const;
    Location location() const { return {_sceneId, _nowIndex}; }

    // Building, in the order of use

    /// Makes `_bg` in `parent`: `width` wide, with its limits, scrolled to `getDefaultBgX`, and
    /// handed to `MivoTool::init`.
    WorldRoot& loadWorldRoot(Node& parent, double width);
    /// Makes `_emptyNode`, a screen-sized carrier for a world root that is shifted vertically.
    Node& loadEmptyNode();
    /// The x of the scene's `_nowBgPoint`, within the root's limits.
    double getDefaultBgX() const;
    /// Reads the layout table and what was saved of this place.
    void initData();
    /// Builds the layout; saved roles and loose items return to their holders.
    void loadUI();
    /// Puts the place's own roles on the floor at a first visit. The host calls it if the pack
    /// has not.
    void roleDefaultPlace();
    /// Makes `_mask`, the white cover that hides the place until play starts.
    void loadWhiteCover();
    /// For a pack's own checks while it is being worked on.
    virtual void test() {}
    virtual void gameStart();

    // What the host asks

    /// The walkable polygon for a node, in the space of its floor node: `_poly`.
    virtual const Polygon& getFloorEdgePos(const Node* node = nullptr);
    /// The node that something landing becomes a child of: the world root.
    virtual Node& getFloorNode(const Node* node = nullptr);
    virtual bool isForbidMoveY() const { return false; }
    /// How far up the world is lifted on the screen now, by `_emptyNode`.
    double lift() const { return _emptyNode ? _emptyNode->py() : 0; }
    /// How far up it is lifted while the root stands at this x, by a place whose view climbs or
    /// sinks as it scrolls, soon after the root has come there.
    virtual double liftAt(double /*rootX*/) const { return lift(); }
    /// The outline of the place's lower edge in the world root's space; empty where it has none.
    virtual std::span<const Point> getEdgeLimitMinPos() const { return {}; }
    /// Both store the time of day for all places; a pack adds its look.
    virtual void toNight();
    virtual void toDay();

    // What items ask

    /// An item hands a touch to the world's scroller. A move or an end needs no beginning.
    void touchSuperRootNodeBegin(const Touch& touch);
    void touchSuperRootNodeMove(const Touch& touch);
    void touchSuperRootNodeEnd(const Touch& touch);
    /// Writes the records at the next chance.
    void recordUiConfig();
    /// Makes a light picture glow and dim for ever.
    void lightAction(Node& light);
    /// The item whose row has this `name`, or null.
    template <class T = Item>
    T* named(std::string_view name) const {
        return dynamic_cast<T*>(findNamed(name));
    }

    Population& population() const { return *_population; }
    Scroller& scroller() const { return *_scroller; }

    int _sceneId = 0;
    int _nowIndex = 1;  ///< The floor.
    std::string _sceneName;
    bool _noTouch = false;  ///< While true, items and the scroller take no new touches.
    bool _isFirstEnter = false;
    bool _hasStarted = false;
    bool _hasDoGameOver = false;  ///< The scene is being left.
    Ref<WorldRoot> _bg;
    Ref<Node> _emptyNode;
    Ref<Node> _mask;
    Ref<Item> _sun;
    Ref<Item> _moon;
    std::vector<Ref<Balloon>> _ballons;  ///< Each balloon lists itself.
    Polygon _poly;
    std::vector<SoundHandle> _musicTable;
    /// Holders by slot. What a code-built holder carries is saved under its slot.
    std::map<int, Ref<Item>> _roleStaticNode;

protected:
    /// The name of this floor's layout table in the pack's folder.
    virtual std::string layoutName() const { return "Config"; }

private:
    friend class Population;

    bool hitTest(Point) const override { return !_noTouch; }
    std::optional<Rect> reach() const override { return {}; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { touchSuperRootNodeMove(touch); }
    void onTouchEnded(const Touch& touch) override { touchSuperRootNodeEnd(touch); }
    Item* findNamed(std::string_view name) const;

    std::unique_ptr<Population> _population;
    std::unique_ptr<Scroller> _scroller;
    std::map<std::string, Ref<Item>, std::less<>> _named;
};

}  // namespace daytrip
