#include "packs/market_liner/node/bar/IceTray.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <tuple>

#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"
#include "host/shell/Host.h"
#include "host/util/Globals.h"
#include "host/world/Movable.h"

namespace daytrip::liner {
namespace {
/// What those drawn after a cube may let through of it at most, anywhere, for it to be left out:
/// a quarter of the smallest step of a colour.
constexpr float kLetThrough = 1.0F / 1024;
/// How far around the machine's own box what lies in its tray can cover another.
constexpr int kMargin = 64;

bool isWhole(double number) {
    return std::floor(number) == number;
}

/// Where a picture at rest in the tray has its lower left corner, when it lies upright, at its own
/// size and on whole points, as the others do; nothing when it cannot cover another exactly.
std::optional<std::pair<int, int>> cornerAtRest(Node& node) {
    auto* sprite = node.as<Sprite>();
    if (!sprite || !node.as<Movable>() || !node.isVisible() || node.opacity() != 255 ||
        !node.children().empty() || node.actionCount() > 0 || !sprite->shaderName().empty() ||
        !sprite->picture() || sprite->flipX() || sprite->flipY() ||
        sprite->pictureSize() != sprite->picture()->size() || node.as<Movable>()->isDragged()) {
        return std::nullopt;
    }
    const Affine shape = node.toParent();
    if (shape.a != 1 || shape.b != 0 || shape.c != 0 || shape.d != 1 || !isWhole(shape.tx) ||
        !isWhole(shape.ty) || std::abs(shape.tx) > 1e6 || std::abs(shape.ty) > 1e6) {
        return std::nullopt;
    }
    return std::pair{int(shape.tx), int(shape.ty)};
}
}  // namespace

bool IceTray::leavesOut(const Affine& machineToScreen) const {
    // Drawn larger or smaller, pictures are filtered, and a cube under others may still tinge the
    // edge of the pile.
    const Size window = Host::current().options().window;
    const Size screen = V::fullSize();
    return machineToScreen.b == 0 && machineToScreen.c == 0 && std::abs(machineToScreen.a) == 1 &&
           std::abs(machineToScreen.d) == 1 && window.width == screen.width &&
           window.height == screen.height;
}

const std::vector<Node*>& IceTray::drawn(const Affine& machineToScreen) {
    if (!leavesOut(machineToScreen)) {
        _leftOut = 0;
        _built = false;
        return _machine.children();
    }
    // What is always drawn may go by itself, as a burst of cold air does.
    std::erase_if(_unpiled, [this](std::uint32_t index) {
        Entry& entry = _entries[index];
        if (!entry.gone && (!entry.node || entry.node->getParent() != &_machine)) {
            entry.gone = true;
            --_alive;
            _collected = false;
        }
        return entry.gone;
    });
    if (!_built || _machine.children().size() != _alive || stillChanged()) {
        rebuild();
    }
    // What has come to rest may now cover others; what went may have left some uncovered.
    for (std::size_t i = 0; i < _moving.size();) {
        Entry& entry = _entries[_moving[i]];
        if (!entry.node || entry.gone) {
            _moving.erase(_moving.begin() + std::ptrdiff_t(i));
            continue;
        }
        const std::uint32_t index = _moving[i];
        settle(index);
        if (_entries[index].pile >= 0) {
            _moving.erase(_moving.begin() + std::ptrdiff_t(i));
            std::erase(_unpiled, index);
            _tighter = true;
        } else {
            ++i;
        }
    }
    // A cube that comes to rest only lets those under it be left out, which can wait until all
    // that falls has landed; one that is taken must show what it covered at once.
    if (!_swept || (_tighter && _moving.empty())) {
        sweep();
        _collected = false;
    }
    if (!_collected) {
        collect();
    }
    return _drawn;
}

void IceTray::added(Node& node) {
    if (!_built) {
        return;
    }
    // A node that comes back to the machine is drawn after all of its depth again.
    if (const auto found = _byId.find(node.id()); found != _byId.end()) {
        Entry& before = _entries[found->second];
        if (!before.gone && before.node) {
            leavePile(found->second);
            before.gone = true;
            --_alive;
        }
    }
    const std::uint32_t index = enter(node, ++_nextOrder);
    ++_alive;
    if (node.as<Movable>()) {
        _moving.push_back(index);
    }
    _collected = false;
}

void IceTray::taken(Node& node) {
    if (!_built) {
        return;
    }
    const auto found = _byId.find(node.id());
    if (found == _byId.end() || _entries[found->second].gone) {
        return;
    }
    leavePile(found->second);
    _entries[found->second].gone = true;
    _byId.erase(found);
    --_alive;
    _swept = false;
}

std::uint32_t IceTray::enter(Node& node, std::uint64_t order) {
    const auto index = static_cast<std::uint32_t>(_entries.size());
    _entries.push_back(
        {.node = Ref<Node>(&node), .z = node.z(), .order = order, .point = node.point()});
    _byId[node.id()] = index;
    _unpiled.push_back(index);
    return index;
}

void IceTray::rebuild() {
    _entries.clear();
    _byId.clear();
    _piles.clear();
    _pileOf.clear();
    _moving.clear();
    _unpiled.clear();
    const std::vector<Node*>& children = _machine.children();
    _entries.reserve(children.size());
    for (Node* child : children) {
        const std::uint32_t index = enter(*child, ++_nextOrder);
        if (child->as<Movable>()) {
            settle(index);
            if (_entries[index].pile < 0) {
                _moving.push_back(index);
            } else {
                _unpiled.pop_back();
            }
        }
    }
    _alive = children.size();
    _built = true;
    _swept = false;
}

void IceTray::settle(std::uint32_t index) {
    Entry& entry = _entries[index];
    Node& node = *entry.node;
    const std::optional<std::pair<int, int>> corner = cornerAtRest(node);
    if (!corner) {
        return;
    }
    Picture& picture = *node.as<Sprite>()->picture();
    // One spot, one depth, one picture: the cubes there cover the same pixels alike.
    const std::uint64_t key = std::hash<const void*>{}(&picture) ^
                              (std::uint64_t(std::uint32_t(corner->first)) << 1) ^
                              (std::uint64_t(std::uint32_t(corner->second)) << 21) ^
                              (std::uint64_t(std::hash<double>{}(node.z())) << 41);
    auto found = _pileOf.find(key);
    const auto matches = [&](const Pile& pile) {
        return pile.picture == &picture && pile.left == corner->first &&
               pile.bottom == corner->second && pile.z == node.z();
    };
    if (found == _pileOf.end() || !matches(_piles[std::size_t(found->second)])) {
        if (found != _pileOf.end()) {
            // Two spots of one key are too rare to tell apart: the newcomer is always drawn.
            return;
        }
        Pile pile{.picture = &picture,
                  .left = corner->first,
                  .bottom = corner->second,
                  .z = node.z(),
                  .width = picture.width(),
                  .height = picture.height()};
        const double cw = _machine.cw();
        const double ch = _machine.ch();
        if (pile.left < -kMargin || pile.bottom < -kMargin ||
            pile.left + pile.width > cw + kMargin || pile.bottom + pile.height > ch + kMargin ||
            pile.width * pile.height > 256 * 256) {
            return;
        }
        for (int row = 0; row < pile.height; ++row) {
            for (int column = 0; column < pile.width; ++column) {
                const float opacity = float(picture.pixelAt({column + 0.5, row + 0.5}).a) / 255.0F;
                if (opacity > 0) {
                    pile.cells.push_back(
                        {.at = std::uint32_t((pile.bottom + row + kMargin) * gridWidth() +
                                             pile.left + column + kMargin),
                         .through = 1.0F - opacity});
                }
            }
        }
        found = _pileOf.emplace(key, int(_piles.size())).first;
        _piles.push_back(std::move(pile));
    }
    Pile& pile = _piles[std::size_t(found->second)];
    // It came after all that is in its pile, which all have its depth.
    if (!pile.members.empty() && _entries[pile.members.back()].order > entry.order) {
        return;
    }
    pile.members.push_back(index);
    entry.pile = found->second;
    entry.point = node.point();
    entry.z = node.z();
}

void IceTray::leavePile(std::uint32_t index) {
    Entry& entry = _entries[index];
    if (entry.pile < 0) {
        std::erase(_unpiled, index);
        return;
    }
    std::vector<std::uint32_t>& members = _piles[std::size_t(entry.pile)].members;
    const auto at = std::ranges::lower_bound(members, entry.order, {},
                                             [this](std::uint32_t i) { return _entries[i].order; });
    if (at != members.end() && *at == index) {
        members.erase(at);
    }
    entry.pile = -1;
}

bool IceTray::stillChanged() const {
    return std::ranges::any_of(_drawnEntries, [this](std::uint32_t index) {
        const Entry& entry = _entries[index];
        if (entry.gone || entry.pile < 0) {
            return false;
        }
        const Node* node = entry.node.get();
        return !node || node->getParent() != &_machine || node->point() != entry.point ||
               node->z() != entry.z || !node->isVisible() || node->opacity() != 255 ||
               node->actionCount() > 0;
    });
}

int IceTray::gridWidth() const {
    return int(std::ceil(_machine.cw())) + 2 * kMargin;
}

void IceTray::sweep() {
    const int height = int(std::ceil(_machine.ch())) + 2 * kMargin;
    _through.assign(std::size_t(gridWidth() * height), 1.0F);
    // Front to back: the newest cube of each pile, then the one before it, until a pile's next
    // lies wholly under what has been drawn after it; all of that pile before it does too.
    const auto behind = [this](const std::pair<std::uint32_t, int>& one,
                               const std::pair<std::uint32_t, int>& other) {
        const Entry& a = _entries[one.first];
        const Entry& b = _entries[other.first];
        return a.z != b.z ? a.z < b.z : a.order < b.order;
    };
    std::priority_queue<std::pair<std::uint32_t, int>, std::vector<std::pair<std::uint32_t, int>>,
                        decltype(behind)>
        fronts(behind);
    std::vector<std::size_t> next(_piles.size());
    for (std::size_t p = 0; p < _piles.size(); ++p) {
        Pile& pile = _piles[p];
        next[p] = pile.members.size();
        pile.firstDrawn = 0;
        if (!pile.members.empty()) {
            fronts.emplace(pile.members.back(), int(p));
        }
    }
    float* const through = _through.data();
    while (!fronts.empty()) {
        const int p = fronts.top().second;
        fronts.pop();
        Pile& pile = _piles[std::size_t(p)];
        const bool shows = std::ranges::any_of(
            pile.cells, [through](const Cell& cell) { return through[cell.at] > kLetThrough; });
        if (!shows) {
            pile.firstDrawn = next[std::size_t(p)];
            continue;
        }
        for (const Cell& cell : pile.cells) {
            through[cell.at] *= cell.through;
        }
        if (--next[std::size_t(p)] > 0) {
            fronts.emplace(pile.members[next[std::size_t(p)] - 1], p);
        }
    }
    _swept = true;
    _tighter = false;
}

void IceTray::collect() {
    _drawnEntries.clear();
    for (const std::uint32_t index : _unpiled) {
        Entry& entry = _entries[index];
        if (!entry.gone && entry.node) {
            entry.z = entry.node->z();
            _drawnEntries.push_back(index);
        }
    }
    for (const Pile& pile : _piles) {
        for (std::size_t i = pile.firstDrawn; i < pile.members.size(); ++i) {
            _drawnEntries.push_back(pile.members[i]);
        }
    }
    std::ranges::sort(_drawnEntries, [this](std::uint32_t one, std::uint32_t other) {
        const Entry& a = _entries[one];
        const Entry& b = _entries[other];
        return a.z != b.z ? a.z < b.z : a.order < b.order;
    });
    _drawn.clear();
    for (const std::uint32_t index : _drawnEntries) {
        _drawn.push_back(_entries[index].node.get());
    }
    _leftOut = _alive - std::min(_alive, _drawn.size());
    _collected = true;
}

}  // namespace daytrip::liner
