// Keeping the records: from nodes back to what is saved.

#include <fmt/format.h>

#include <algorithm>

#include "host/role/Cast.h"
#include "host/role/Role.h"
#include "host/shell/Director.h"
#include "host/shell/Host.h"
#include "host/shell/PackLoader.h"
#include "host/store/Store.h"
#include "host/world/MivoTool.h"
#include "host/world/Population.h"

namespace daytrip {
namespace {

/// False for a record that no visit would ever bring back.
bool isReachable(const Record& record) {
    const auto& packs = Host::current().packs().all();
    // Floors count from 1, so in a pack with two floors a role on floor 3 is out of reach.
    // Anything but a role fails at once.
    return record.node == Role::TAG && std::ranges::any_of(packs, [&record](const Pack* pack) {
               return pack->sceneId == record.location.sceneId && record.location.nowIndex >= 1 &&
                      record.location.nowIndex <= pack->floors;
           });
}

}  // namespace

void Population::welcomeCast() {
    // `finish` calls this too, so an earlier call must not lead to a second round.
    if (std::exchange(_castWelcomed, true)) {
        return;
    }
    Host& host = Host::current();
    for (const Value& row : host.cast().startingRoles(host.director().runningPack()->place)) {
        // The origin names no scene or floor, so a member is found wherever the child has taken it
        // and is not made twice.
        const std::string origin = "cast/" + row["params"]["cast"].text();
        const SharedRecord known = host.store().findByOrigin(origin);
        if (known && isReachable(*known)) {
            continue;
        }
        // Erased so that the next search by this origin finds the new record and not the stranded
        // one.
        if (known) {
            host.store().erase(*known);
        }
        const SharedRecord member = seed(row, origin, "");
        _waiting.add(member);
        const std::string key = fmt::format("id:{}", member->id);
        for (const Value& worn : row["child"].list()) {
            // Held by the member's id, so it waits until the member itself has been built.
            _waiting.add(seed(worn, "", key));
        }
    }
}

std::string Population::keyOf(const Item& holder) const {
    const Record& record = *holder._myInfo;
    if (holder._myType != ItemKind::StaticNode) {
        return fmt::format("id:{}", record.id);
    }
    if (!record.origin.empty()) {
        // Drops the scene and floor: "7-2/4" becomes "row:4", the key under which
        // `buildStaticRows` enters the item.
        return "row:" + record.origin.substr(record.origin.find('/') + 1);
    }
    // A static item that code has built has no origin, and its slot is the one thing a later visit
    // can know it by.
    for (const auto& [slot, item] : _layer._roleStaticNode) {
        if (item == &holder) {
            return fmt::format("slot:{}", slot);
        }
    }
    return {};
}

void Population::file(Movable& node, Item* holder, const Node& space, Point pos) {
    // The record already belongs to another place; writing this position would spoil the one given
    // there.
    if (node._sentAway) {
        return;
    }
    std::string key;
    // Climbs past holders without a lasting key to the next item around them. If there is none,
    // the key stays empty and the node is filed under the world root.
    while (holder && (key = keyOf(*holder)).empty()) {
        holder = itemAround(holder->getParent());
    }
    Node& parent = holder ? static_cast<Node&>(*holder) : *_layer._bg;
    if (&parent != &space) {
        pos = parent.convertToNodeSpace(space.convertToWorldSpace(pos));
    }
    Store& store = Host::current().store();
    Record& record = store.edit(node._myInfo);
    // The distance from anchor to lower edge is carried over to `pos`: with the anchor at 120, the
    // edge at 90 and a `pos.y` of 200, the foot is at 170.
    const double foot = pos.y + node.getBottomY() - node.worldy();
    record.params.set("position", pos);
    // The node's own z has meaning only among the children of its present parent, so for a
    // different holder it is worked out anew.
    record.params.set("z", node.getParent() == &parent ? node.z() : defaultDepth(parent, foot));
    // An angle once saved is overwritten even by 0, or a thing turned upright again would come
    // back tilted.
    if (node._angle != 0 || record.params.has("angle")) {
        record.params.set("angle", node._angle);
    }
    if (std::exchange(record.holder, key) != key || !store.has(record)) {
        refile(node);
    }
}

// Takes along everything the node holds, because `forget` may have erased those records too.
void Population::refile(Movable& node) {
    Host::current().store().file(node._myInfo);
    for (Movable* held : node.heldItems()) {
        refile(*held);
    }
}

void Population::forget(Movable& node) {
    // The walk stops at a role, so a role in a forgotten thing keeps its record, as does all that
    // the role holds.
    if (node.isRole() || node._sentAway) {
        return;
    }
    Host::current().store().erase(*node._myInfo);
    for (Movable* held : node.heldItems()) {
        forget(*held);
    }
}

void Population::send(Movable& node, const Destination& destination) {
    Record& record = Host::current().store().edit(node._myInfo);
    record.holder = fmt::format("slot:{}", destination.slot);
    record.params.set("position", destination.position);
    // Depth and scale belonged to the old holder. With z empty, `attach` works it out from the new
    // position.
    record.params.set("z", {});
    record.params.set("placedScale", {});
    markSent(node, destination.location);
    Host::current().saveSoon();
}

void Population::markSent(Movable& node, Location location) {
    node._sentAway = true;
    Store& store = Host::current().store();
    store.edit(node._myInfo).location = location;
    store.file(node._myInfo);
    // What the node holds must change place with it. The holder keys stay as they are, since they
    // go by id and the ids do not change.
    for (Movable* held : node.heldItems()) {
        markSent(*held, location);
    }
}

}  // namespace daytrip
