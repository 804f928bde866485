#pragma once

#include <map>
#include <optional>
#include <vector>

#include "host/world/Layout.h"
#include "host/world/Movable.h"
#include "host/world/WaitingRecords.h"

namespace daytrip {

class BaseMainLayer;
struct Destination;

/// Builds the items and roles of the running place from its layout and its records, and keeps the
/// records as things move.
///
/// Static items come from the layout at every visit. The loose items of the layout become records
/// at the first visit; from then on they, like the roles, come only from their records.
class Population {
public:
    explicit Population(BaseMainLayer& layer) : _layer(layer) {}

    // Building the place

    /// Reads and checks the layout and finds the records; answers whether this is the first visit.
    bool prepare();
    void buildLayout();
    /// Gives a record to each member of the place's own cast who has none anywhere.
    void welcomeCast();
    /// Runs every `initData`, and stands on the floor whatever has found no holder.
    void finish();
    bool isFinished() const { return _finished; }

    // Building by code

    Item& buildRow(const Value& row, Node& parent);
    void attachStatic(StaticNode& item, Node& parent, std::string_view type, bool hasTouchHooks);
    const Value& furnitureKind(std::string_view type, int tag);

    // Records

    /// Files the node under `holder` (null: the world root), at a point of `space`.
    void file(Movable& node, Item* holder, const Node& space, Point pos);
    void forget(Movable& node);
    void send(Movable& node, const Destination& destination);

private:
    /// Items that have been rendered and wait for their `initData`.
    struct Fresh {
        Ref<Item> item;
        const Item* builtIn;
    };

    const Layout& layout();
    std::string originOf(const std::string& rowPath) const;
    void seedRows(const Value::List& rows, const std::string& parentPath,
                  const std::string& holder);
    SharedRecord seed(const Value& row, std::string origin, std::string holder);
    void buildStaticRows(const Value::List& rows, const std::string& parentPath, Node& parent);

    Item& construct(const SharedRecord& record);
    void attach(Item& item, Node& parent);
    template <class Build>
    void inBatch(Build build);
    void initFresh();

    void restoreWaiting();
    /// Tells the waiting records of the slots that have been filled since the last time.
    void noteSlots();
    Movable* restore(const SharedRecord& record, Node& parent);
    void shelterHomeless();
    void uncoverFloor();
    Node* findHolder(const std::string& key) const;
    /// Empty for an item that no later visit could find again.
    std::string keyOf(const Item& holder) const;
    void refile(Movable& node);
    void markSent(Movable& node, Location location);

    BaseMainLayer& _layer;
    std::optional<Layout> _layout;
    std::map<std::string, Ref<Item>> _holders;
    WaitingRecords _waiting;
    /// What filled each slot when the waiting records were last told.
    std::map<int, Ref<Item>> _slots;
    std::vector<Fresh> _fresh;
    /// The layout itself is one batch, which `finish` closes.
    int _openBatches = 1;
    bool _layoutBuilt = false;
    bool _castWelcomed = false;
    bool _finished = false;
};

}  // namespace daytrip
