// Building: from rows and records to nodes.

#include "host/world/Population.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/scene/Stage.h"
#include "host/item/Catalogue.h"
#include "host/role/Role.h"
#include "host/shell/Director.h"
#include "host/shell/Host.h"
#include "host/store/Store.h"
#include "host/world/BaseMainLayer.h"
#include "host/world/FreeFloor.h"
#include "host/world/MivoTool.h"
#include "host/world/WorldRules.h"

namespace daytrip {
namespace {

/// No saved position is further from its holder, unless it has been damaged.
constexpr double kFarthestX = 8000;
constexpr double kFarthestY = 2000;

bool isMovableType(std::string_view node) {
    return node == Role::TAG || Host::current().catalogue().has(node);
}

bool isSanePosition(const Value& position) {
    // A value that is no point reads as x = 8000, which fails the strict comparison below, so a
    // missing position counts as not sane too.
    const Point point = position.point({kFarthestX, 0});
    return std::abs(point.x) < kFarthestX && std::abs(point.y) < kFarthestY;
}

/// What is missing from a record, or is of the wrong kind, falls back to the row's value.
void mend(const SharedRecord& record, const Params& rowParams) {
    const Params& params = record->params;
    Store& store = Host::current().store();
    // A damaged position, such as x = 9000, is cleared first, so that the loop below finds it
    // empty and puts in the row's position if the row has one. Without one the position stays
    // empty, and only a holder can place the thing.
    if (!isSanePosition(params["position"]) && params.has("position")) {
        store.edit(record).params.set("position", {});
    }
    for (const auto& [key, value] : rowParams.table()) {
        const Value& saved = params[key];
        // Compares kinds, not values, so that what play has changed is kept: a saved z of 480
        // stands against the row's 300, but a text where the row has a number is replaced. Keys
        // that the row lacks are left alone.
        if (saved.isNumber() != value.isNumber() || saved.isText() != value.isText() ||
            saved.isBool() != value.isBool() || saved.isPoint() != value.isPoint() ||
            saved.isNull()) {
            store.edit(record).params.set(key, value);
        }
    }
}

}  // namespace

// With scene 7, floor 2 and the row path "4" this gives "7-2/4". An empty path gives the bare
// prefix "7-2/", whose slash keeps it from matching origins of floor 21.
std::string Population::originOf(const std::string& rowPath) const {
    return fmt::format("{}-{}/{}", _layer._sceneId, _layer._nowIndex, rowPath);
}

// The visit is marked only after all rows are seeded. If seeding throws, the next visit seeds
// again, and `seedRows` then reuses the records already filed under their origins instead of
// making doubles. Nothing is built here: the records found go to `_waiting` until their holders
// exist.
bool Population::prepare() {
    Store& store = Host::current().store();
    layout().check();
    const std::string here = originOf("");
    const bool first = !store.value(Store::Area::Host, here).flag();
    if (first) {
        seedRows(_layout->rows(), "", "");
        store.setValue(Store::Area::Host, here, true);
    }
    for (const SharedRecord& record : store.records()) {
        // What a floor object has built before this is there already.
        if (record->location != _layer.location() || !isMovableType(record->node) ||
            findHolder(fmt::format("id:{}", record->id))) {
            continue;
        }
        // Only a record that began in this scene and floor has a row here to be mended from. For
        // one that came from elsewhere the row is null, so `mend` only checks its position.
        const bool bornHere = record->origin.starts_with(here);
        const Value row = bornHere ? _layout->row(record->origin.substr(here.size())) : Value();
        // The layout may now have another type at this path, and its params must not be mixed into
        // the record.
        mend(record, row["node"].text() == record->node ? row["params"] : Value());
        _waiting.add(record);
    }
    return first;
}

// Walks the whole tree but makes records only for loose things; static rows just pass on a key. A
// child of static row "4" is held by "row:4", while a child of a loose row is held by "id:" and
// the number of its parent's record.
void Population::seedRows(const Value::List& rows, const std::string& parentPath,
                          const std::string& holder) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string path = childPath(parentPath, i);
        std::string key = "row:" + path;
        if (isMovableType(rows[i]["node"].text())) {
            // A record found by its origin is used as it is, even if the thing has since been
            // moved to another holder or place.
            const SharedRecord known = Host::current().store().findByOrigin(originOf(path));
            key = fmt::format("id:{}", (known ? known : seed(rows[i], originOf(path), holder))->id);
        }
        seedRows(rows[i]["child"].list(), path, key);
    }
}

SharedRecord Population::seed(const Value& row, std::string origin, std::string holder) {
    const SharedRecord record(Record{.node = row["node"].text(),
                                     .params = row["params"],
                                     .location = _layer.location(),
                                     .origin = std::move(origin),
                                     .holder = std::move(holder)});
    Host::current().store().file(record);
    return record;
}

// Static items come first because they are what most keys of the form "row:" lead to; the records
// that wait for them are restored in one go afterwards.
void Population::buildLayout() {
    buildStaticRows(layout().rows(), "", *_layer._bg);
    _layoutBuilt = true;
    restoreWaiting();
}

void Population::buildStaticRows(const Value::List& rows, const std::string& parentPath,
                                 Node& parent) {
    Store& store = Host::current().store();
    // Asked again before each row, since attaching the one before ran its `render`, after which
    // the parent may be gone.
    for (std::size_t i = 0; i < rows.size() && parent.isAlive(); ++i) {
        const Value& row = rows[i];
        const std::string type = row["node"].text();
        // Skips the row with its children, yet `i` still counts it, so the paths here agree with
        // those that `seedRows` made.
        if (isMovableType(type)) {
            continue;
        }
        const std::string path = childPath(parentPath, i);
        SharedRecord record = store.findByOrigin(originOf(path));
        // The row has changed its type since the last visit, so the old state means nothing to the
        // new item. The exchange leaves `record` null, and the next step makes a fresh one.
        if (record && record->node != type) {
            store.erase(*std::exchange(record, nullptr));
        }
        if (!record) {
            record = SharedRecord(
                Record{.node = type, .location = _layer.location(), .origin = originOf(path)});
        }
        mend(record, row["params"]);
        store.fileStatic(record, row["params"]);
        Item& item = construct(record);
        // Entered before `attach`, so that the key already leads to the item while its `render`
        // runs.
        _holders["row:" + path] = item;
        _waiting.arrived("row:" + path);
        attach(item, parent);
        buildStaticRows(row["child"].list(), path, item);
    }
}

// The order matters. The cast must be waiting before the last restore, and the layout's batch is
// closed before anything is initialised. Only then is a record that still waits truly homeless,
// and the floor is cleared last, when everything stands on it.
void Population::finish() {
    welcomeCast();
    restoreWaiting();
    _openBatches = 0;
    initFresh();
    shelterHomeless();
    uncoverFloor();
    _finished = true;
}

// What was saved in mid-fall never landed, and so may lie where no finger gets at it or mostly
// covered, as may what an older game left so: it comes out as it would have on landing.
void Population::uncoverFloor() {
    // The nodes are collected first, so that `_holders` is not being walked while things move.
    // Each is tested again below, because bringing one into sight may have moved or removed
    // another.
    std::vector<Ref<Movable>> onTheFloor;
    for (const auto& [key, item] : _holders) {
        Movable* node = item ? item->as<Movable>() : nullptr;
        if (node && node->getParent() == &_layer.getFloorNode(node)) {
            onTheFloor.emplace_back(node);
        }
    }
    for (const Ref<Movable>& node : onTheFloor) {
        if (node && node->getParent() == &_layer.getFloorNode(node.get())) {
            MivoTool::rules().bringIntoSight(*node);
        }
    }
}

// One item

Item& Population::construct(const SharedRecord& record) {
    Item* item = nullptr;
    // `isMovableType` is true for a role as well, so this test has to come before the catalogue's.
    if (record->node == Role::TAG) {
        item = &make<Role>(record->params);
    } else if (isMovableType(record->node)) {
        item = &Host::current().catalogue().make(record->node, record->params);
    } else if (const ItemType* type = layout().staticType(record->node)) {
        item = &type->make(record->params);
        item->_hasTouchHooks = type->hasTouchHooks;
    } else {
        throw Error("unknown type " + record->node);
    }
    // The constructor may have written to the record that it made for itself.
    if (item->_myInfo->params != record->params) {
        Store& store = Host::current().store();
        store.edit(record).params = std::move(store.edit(item->_myInfo).params);
    }
    item->_myInfo = record;
    return *item;
}

// Puts a constructed item into the tree and makes it known under its name, its slot and, if it is
// loose, its id. Every way of building ends here, so riders that wait for the item hear of it
// whether it came from a row, a record or code.
void Population::attach(Item& item, Node& parent) {
    const Value& z = item._myInfo->params["z"];
    // Without a saved z, as after `send`, the depth follows from the height at which the item
    // stands.
    item.to(parent, z.number(defaultDepth(parent, item._position.y))).p(item._position);
    if (!item._name.empty()) {
        _layer._named[item._name] = item;
    }
    if (item._tblIndex != 0) {
        _layer._roleStaticNode[item._tblIndex] = item;
    }
    if (auto* movable = item.as<Movable>()) {
        const std::string key = fmt::format("id:{}", item._myInfo->id);
        _holders[key] = item;
        _waiting.arrived(key);
        movable->setOwner(itemAround(&parent));
    }
    // Listed before `render`, which may build further items inside this one. They get higher
    // indices, and `initFresh` relies on that.
    _fresh.push_back({item, itemAround(&parent)});
    item.render();
}

/// What `build` makes gets its `initData` when the outermost batch ends, with its riders back.
template <class Build>
void Population::inBatch(Build build) {
    ++_openBatches;
    try {
        build();
        // The count is 1 here only in an outermost batch after `finish` has set it to 0. Before
        // that it starts at 1, so a batch sees at least 2 and leaves the restoring to
        // `buildLayout` and `finish`.
        if (_layoutBuilt && _openBatches == 1) {
            restoreWaiting();
        }
    } catch (...) {
        // Keeps the count right for the batches around this one. What was attached before the
        // throw stays in `_fresh` and is initialised when a later batch closes.
        --_openBatches;
        throw;
    }
    if (--_openBatches == 0) {
        initFresh();
    }
}

void Population::initFresh() {
    // The list is taken out first, because an `initData` may build more items, which closes a
    // batch of its own and comes back here with a new list.
    const std::vector<Fresh> fresh = std::exchange(_fresh, {});
    // What was built in each item, in the order of building.
    std::unordered_map<const Item*, std::vector<std::size_t>> builtIn;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        builtIn[fresh[i].builtIn].push_back(i);
    }
    std::vector<bool> done(fresh.size());
    // Runs what was built inside an item before the item itself. With a table at 0, a tray on it
    // at 1 and a cup on the tray at 2, the order is cup, tray, table.
    const auto init = [&](const auto& self, std::size_t index) -> void {
        done[index] = true;
        const Ref<Item>& item = fresh[index].item;
        const auto inside = item ? builtIn.find(item.get()) : builtIn.end();
        // The item is tested in each round, since the `initData` of something inside it may have
        // removed it.
        for (std::size_t i = 0; inside != builtIn.end() && i < inside->second.size() && item; ++i) {
            if (const std::size_t later = inside->second[i]; later > index && !done[later]) {
                self(self, later);
            }
        }
        if (item) {
            Stage::current().guarded([&item] { item->initData(); });
        }
    };
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (!done[i]) {
            init(init, i);
        }
    }
}

// Building by code

Item& Population::buildRow(const Value& row, Node& parent) {
    const std::string type = row["node"].text();
    // A loose thing gets a filed record without an origin, so it returns on later visits by its
    // record alone. A static one gets a record that is not filed here, as the code that asked for
    // it will build it again.
    const auto record = isMovableType(type)
                            ? seed(row, "", "")
                            : SharedRecord(Record{.node = type, .params = row["params"]});
    Item& item = construct(record);
    inBatch([&] {
        attach(item, parent);
        // A node without a position is placed by its holder.
        if (auto* movable = item.as<Movable>(); movable && item.isAlive()) {
            // Must be read before `updateNodeData`, which writes a position into the same record.
            // With an owner that position is cleared again, leaving the placing to the owner;
            // without one it stays, because `restoreWaiting` takes nothing from the bare world
            // that has no position.
            const bool placed = record->params.has("position");
            movable->updateNodeData();
            if (!placed && movable->owner()) {
                Host::current().store().edit(record).params.set("position", {});
            }
        }
        // Built within the same batch, so the children are there when the `initData` of this item
        // runs.
        for (const Value& child : row["child"].list()) {
            buildRow(child, item);
        }
    });
    return item;
}

// For an item that code has made itself: sets the type and the touch hooks that `construct` would
// have taken from the layout, then attaches it like any other.
void Population::attachStatic(StaticNode& item, Node& parent, std::string_view type,
                              bool hasTouchHooks) {
    Host::current().store().edit(item._myInfo).node = type;
    item._hasTouchHooks = hasTouchHooks;
    inBatch([&] { attach(item, parent); });
}

const Layout& Population::layout() {
    if (!_layout) {
        // Read at the first call and then kept, so the layer must have its final `_nowIndex` by
        // then: it decides the name of the layout.
        _layout.emplace(*Host::current().director().runningPack(), _layer.layoutName());
    }
    return *_layout;
}

const Value& Population::furnitureKind(std::string_view type, int tag) {
    return layout().furnitureKind(type, tag);
}

// Bringing back what was saved

Node* Population::findHolder(const std::string& key) const {
    // An empty key stands for the world root and is thus found at once.
    if (key.empty()) {
        return _layer._bg.get();
    }
    if (key.starts_with("slot:")) {
        const std::string_view number = std::string_view(key).substr(5);
        int slot = 0;
        const char* last = number.data() + number.size();
        const auto [end, fault] = std::from_chars(number.data(), last, slot);
        const auto holder = _layer._roleStaticNode.find(slot);
        // The number must be written just as `noteSlots` writes it. "slot:07" parses as 7 but is
        // refused, because the news of a filled slot goes out under "slot:7".
        if (fault == std::errc() && end == last && holder != _layer._roleStaticNode.end() &&
            key == fmt::format("slot:{}", slot)) {
            return holder->second.get();
        }
    }
    const auto found = _holders.find(key);
    return found == _holders.end() ? nullptr : found->second.get();
}

// Goes on until nothing more is ready, as each thing restored may be the holder of another: once
// role 12 is attached, what is held by "id:12" can follow.
void Population::restoreWaiting() {
    const auto ready = [this](const Record& record) {
        // Only a holder can place what has no position of its own.
        return findHolder(record.holder) &&
               (!record.holder.empty() || record.params.has("position"));
    };
    noteSlots();
    while (const SharedRecord record = _waiting.takeReady(ready)) {
        restore(record, *findHolder(record->holder));
        // The `render` of what was just restored may have filled a slot that others wait for.
        noteSlots();
    }
}

// Code may fill a slot at any time, as a seat does once it is built.
void Population::noteSlots() {
    for (const auto& [slot, holder] : _layer._roleStaticNode) {
        const auto [known, added] = _slots.try_emplace(slot, holder.get());
        // What filled it before may be gone, and another built where it was.
        if (added || !(known->second == holder.get())) {
            known->second = Ref<Item>(holder.get());
            _waiting.arrived(fmt::format("slot:{}", slot));
        }
    }
}

Movable* Population::restore(const SharedRecord& record, Node& parent) {
    Movable* node = nullptr;
    Stage::current().guarded([&] {
        node = construct(record).as<Movable>();
        attach(*node, parent);
    });
    return node;
}

void Population::shelterHomeless() {
    // What waits inside another homeless thing comes back with that, unless they form a ring.
    while (const SharedRecord record = _waiting.takeHomeless()) {
        Ref<Movable> node;
        // Built in the world root, although the record still names the holder that was not found.
        // The batch then brings back what waited for this thing, so those riders are no longer
        // homeless when the loop asks again.
        inBatch([&] { node = restore(record, *_layer._bg); });
        // Empty if nothing was built, or if the node was removed while the batch was initialised.
        if (node) {
            Stage::current().guarded([&node] { putOnFreeFloor(*node); });
        }
    }
}

}  // namespace daytrip
