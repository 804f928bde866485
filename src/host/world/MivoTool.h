#pragma once

#include <initializer_list>
#include <memory>

#include "host/world/BaseMainLayer.h"
#include "host/world/ItemType.h"
#include "host/world/Movable.h"
#include "host/world/WorldRoot.h"
#include "host/world/WorldRules.h"

namespace daytrip {

/// Where a role turns up in another place or on another floor.
struct Destination {
    Location location;
    /// The role-holder slot that receives it there; if none answers to it, it stands on the floor.
    int slot = 0;
    Point position;  ///< In that holder's space.
};

/// What items ask of the running world.
struct MivoTool {
    static void init(WorldRoot& root, BaseMainLayer& layer);
    /// Both throw outside a place.
    static WorldRoot& rootNode();
    static BaseMainLayer& mainLayer();
    static bool hasWorld();

    // Building by code. Loose items made here are saved; static items never are.

    /// Builds a row and its child rows into `parent`:
    /// `loadUI({{"node", "D_cup"}, {"params", {{"tag", 3}}}}, *this)`.
    static Item& loadUI(const Value& row, Node& parent);
    /// Builds one loose item. In the main layer it has a screen position and no owner yet.
    static Movable& loadDynamic(std::string_view type, const Params& params, Node& parent);
    /// Builds a static item of a known class, whose constructor takes `params` and then `more`.
    template <std::derived_from<StaticNode> T, class... More>
    static T& build(Node& parent, const Params& params, More&&... more) {
        T& item = make<T>(params, std::forward<More>(more)...);
        std::string_view type;
        if constexpr (requires { T::TAG; }) {
            type = T::TAG;
        }
        attach(item, parent, type, !LeavesTouchesAlone<T>);
        return item;
    }

    // Records

    /// Files the node under the item around `parent` (else around its own parent), which becomes
    /// its owner, at `pos` in that parent's space (else where it is). It need not be there yet.
    static void saveData(Movable& node, std::optional<Point> pos = {}, Node* parent = nullptr);
    /// Forgets a loose item and what it holds, until it is placed or saved again. A loose item that
    /// is removed during play is forgotten by itself; a role never is.
    static void removeData(Movable& node);
    static void updateNodeData(Item& node) { node.updateNodeData(); }
    static void saveNodeInfo(Item& node, std::string_view key, Value value) {
        node.saveParam(key, std::move(value));
    }
    static void updatetDustbinConfig(Movable& node, Item& /*bin*/) { removeData(node); }
    /// The world's touch-area map.
    static TouchMap& mapTable() { return rootNode().mapTable; }
    /// Takes the item out of every cell of the touch-area map and empties its `_areaTable`.
    static void clearNodeData(Item& node);
    /// Moves the record of a role, with all it wears and holds, to another location in one
    /// transaction. The node stays for show: it takes no touches and saves nothing more.
    static void sendRole(Movable& role, const Destination& destination);

    // Moving things

    /// Takes the node from its owner and puts it on the main layer, as lifting it does.
    static void pickNode(Movable& node);
    /// Draws the node in the world root, in depth order with the floor, at `point` of the owner's
    /// space (else where it is), while `owner` keeps its record and hears when it is lifted.
    static void changeParentToRootNode(Movable& node, Item& owner, std::optional<Point> point = {});
    /// Moves a picture from `point` of `item` into the world root; z is -10 y unless given.
    static void childToMainLayerBg(Node& node, Item& item, Point point,
                                   std::optional<double> size = {}, std::optional<double> z = {});
    /// Where the node's anchor comes to rest when it falls, in its floor node's space.
    static Point getFloorPoint(const Node& node);
    /// Answers how long the fall takes, or nothing for a node that is gone.
    static std::optional<double> placeNodeToFloor(Movable* node, const Falling& falling,
                                                  bool force = false);

    // Scrolling

    /// Scrolls the world for a node: 1 brings in its right side, -1 its left.
    static void sceneMove(Node& node, int status);
    static void stopSceneMove(const Node& node);
    /// Puts the sound listener under the middle of the view; it follows the view from there.
    static void startSetSoundArea();
    static WorldRules& rules();
    static void replaceRules(std::unique_ptr<WorldRules> rules);

    // Looking around

    /// The visible items of these kinds that meet a rectangle on the screen, front to back, held
    /// ones before their holder. It passes over heaps of items of other kinds.
    static std::vector<Item*> getNodesByRect(const Rect& world,
                                             std::initializer_list<ItemKind> kinds);
    /// The same, of only the items that take drops (`Item::takesDrops`): what a released thing
    /// is offered to. It passes over heaps of things that take none, and of a heap of things that
    /// take drops it reads only the frontmost few dozen.
    static std::vector<Item*> getTakersByRect(const Rect& world,
                                              std::initializer_list<ItemKind> kinds);
    /// The topmost item of a stack, or the item itself.
    static Movable& getTopNode(Movable& node);
    static int getRoleChildNum(const Item& item);

private:
    static void attach(StaticNode& item, Node& parent, std::string_view type, bool hasTouchHooks);
};

}  // namespace daytrip
