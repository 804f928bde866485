#include "packs/market_liner/node/bar/IceTray.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "engine/platform/Window.h"
#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"
#include "host/shell/Host.h"
#include "host/util/Globals.h"
#include "host/world/Movable.h"

namespace daytrip::liner {
namespace {
/// What a cube may change of a pixel at most, under what is drawn after it, for it to be left out:
/// a small share of the smallest step of a colour, as each blend after it rounds to whole steps
/// again, and a change near a half step could tip one.
constexpr float kLetThrough = 1.0F / 16384;
/// How far around the machine's own box what lies in its tray can cover another.
constexpr int kMargin = 64;
/// How far from a picture's edge a sample must fall for the driver to take it surely for inside or
/// outside, in points.
constexpr double kSlack = 1.0 / 4096;
/// How far the driver may blend from the exact opacity, as it rounds its shares and levels; and
/// the least opacity that it does not round away.
constexpr float kLevelSlack = 1.0F / 255;
constexpr float kFaintest = 1.0F / 4096;
/// A window that puts the middles of its pixels on more shares of a point than this, along a side,
/// draws every cube.
constexpr std::size_t kMostShares = 6;
/// The pixels along a side that are looked at for those shares.
constexpr int kPixelsLookedAt = 4096;

bool isWhole(double number) {
    return std::floor(number) == number;
}

/// Where a picture at rest in the tray, or of the machine's own, has its lower left corner, when it
/// lies upright, at its own size and on whole points, as the others do; nothing when it cannot
/// cover another exactly.
std::optional<std::pair<int, int>> cornerAtRest(Node& node) {
    auto* sprite = node.as<Sprite>();
    const auto* movable = node.as<Movable>();
    if (!sprite || !node.isVisible() || node.opacity() != 255 || !node.children().empty() ||
        node.actionCount() > 0 || !sprite->shaderName().empty() || !sprite->picture() ||
        sprite->flipX() || sprite->flipY() || sprite->pictureSize() != sprite->picture()->size() ||
        (movable && movable->isDragged())) {
        return std::nullopt;
    }
    const Affine shape = node.toParent();
    if (shape.a != 1 || shape.b != 0 || shape.c != 0 || shape.d != 1 || !isWhole(shape.tx) ||
        !isWhole(shape.ty) || std::abs(shape.tx) > 1e6 || std::abs(shape.ty) > 1e6) {
        return std::nullopt;
    }
    return std::pair{int(shape.tx), int(shape.ty)};
}

/// Where the middles of a side's pixels fall past a whole point, as shares of a point, each once;
/// nothing when there are too many. All that the tray holds at rest lies on whole points, so a
/// picture there is sampled only at these shares past each of its own points.
std::vector<double> sharesAlong(double pixels, double points) {
    std::vector<double> shares;
    for (int pixel = 0; pixel < std::min(int(pixels), kPixelsLookedAt); ++pixel) {
        const double at = (pixel + 0.5) * points / pixels;
        const double share = at - std::floor(at);
        if (std::ranges::none_of(
                shares, [&](double other) { return std::abs(other - share) < kSlack / 8; })) {
            if (shares.size() == kMostShares) {
                return {};
            }
            shares.push_back(share);
        }
    }
    return shares;
}

}  // namespace

/// A picture's opacity from 0 to 1, by column and row from its lower left corner, as the frame
/// samples it: between the middles of its pixels it blends the four around, and past its edges it
/// repeats them.
class IceTray::Opacity {
public:
    explicit Opacity(Picture& picture) : _width(picture.width()), _height(picture.height()) {
        _levels.reserve(std::size_t(_width * _height));
        for (int row = 0; row < _height; ++row) {
            for (int column = 0; column < _width; ++column) {
                _levels.push_back(float(picture.pixelAt({column + 0.5, row + 0.5}).a) / 255.0F);
            }
        }
    }

    /// As the frame samples it at a point of the picture.
    float at(double x, double y) const {
        const double left = std::floor(x - 0.5);
        const double bottom = std::floor(y - 0.5);
        const auto toRight = float(x - 0.5 - left);
        const auto toTop = float(y - 0.5 - bottom);
        const int column = int(left);
        const int row = int(bottom);
        const auto along = [&](int r) {
            return level(column, r) * (1 - toRight) + level(column + 1, r) * toRight;
        };
        return along(row) * (1 - toTop) + along(row + 1) * toTop;
    }

private:
    float level(int column, int row) const {
        return _levels[std::size_t(std::clamp(row, 0, _height - 1) * _width +
                                   std::clamp(column, 0, _width - 1))];
    }
    int _width;
    int _height;
    std::vector<float> _levels;
};

bool IceTray::leavesOut(const Affine& machineToScreen, double alpha) {
    return alpha >= 1 && machineToScreen.b == 0 && machineToScreen.c == 0 &&
           std::abs(machineToScreen.a) == 1 && std::abs(machineToScreen.d) == 1;
}

void IceTray::findSamples() {
    const Size window = Host::current().options().window;
    const Size screen = V::fullSize();
    if (window == _window && screen == _screen) {
        return;
    }
    _window = window;
    _screen = screen;
    const Rect shown = Window::viewport(window, screen);
    _across = sharesAlong(shown.width, screen.width);
    _up = sharesAlong(shown.height, screen.height);
    _built = false;
}

const std::vector<Node*>& IceTray::drawn(const Affine& machineToScreen, double alpha) {
    findSamples();
    if (!leavesOut(machineToScreen, alpha) || _across.empty() || _up.empty()) {
        _leftOut = 0;
        _built = false;
        return _machine.children();
    }
    if (!_built) {
        rebuild();
    }
    // A cube on top that turns translucent or starts to move shows what lies under it, though the
    // engine tells only of what changes where a node draws.
    for (const std::uint32_t index : _drawnEntries) {
        const Entry& entry = _entries[index];
        if (entry.pile >= 0 && entry.node &&
            (entry.node->opacity() != 255 || entry.node->actionCount() > 0)) {
            changed(*entry.node);
        }
    }
    takeChanges();
    // What has come to rest may now cover others.
    bool falling = false;
    std::erase_if(_unpiled, [&](std::uint32_t index) {
        Node& node = *_entries[index].node;
        if (!node.as<Movable>()) {
            return false;
        }
        settle(index);
        falling = falling || node.actionCount() > 0;
        return _entries[index].pile >= 0;
    });
    // A cube that comes to rest only lets those under it be left out, which can wait until all
    // that falls has landed; one that goes must show what it covered at once.
    if (!_swept || (_tighter && !falling)) {
        sweep();
        _collected = false;
    }
    if (!_collected) {
        collect();
    }
    return _drawn;
}

void IceTray::changed(Node& child) {
    if (!_built) {
        return;
    }
    auto found = _byId.find(child.id());
    if (found == _byId.end()) {
        found = _byId.emplace(child.id(), enter(child)).first;
        ++_alive;
    }
    const std::uint32_t index = found->second;
    if (!std::exchange(_entries[index].listed, true)) {
        _changed.push_back(index);
    }
}

std::uint32_t IceTray::enter(Node& node) {
    const auto index = static_cast<std::uint32_t>(_entries.size());
    _entries.push_back({.node = Ref<Node>(&node), .id = node.id()});
    return index;
}

void IceTray::takeChanges() {
    // All leave their places first, so that each pile is in order as the others come back to it.
    for (const std::uint32_t index : _changed) {
        leavePile(index);
    }
    for (const std::uint32_t index : _changed) {
        Entry& entry = _entries[index];
        entry.listed = false;
        if (!entry.node || entry.node->getParent() != &_machine) {
            entry.gone = true;
            _byId.erase(entry.id);
            --_alive;
            continue;
        }
        settle(index);
        if (entry.pile < 0) {
            _unpiled.push_back(index);
        }
    }
    _collected = _collected && _changed.empty();
    _changed.clear();
}

void IceTray::rebuild() {
    _entries.clear();
    _byId.clear();
    _piles.clear();
    _pileOf.clear();
    _unpiled.clear();
    _changed.clear();
    _drawnEntries.clear();
    const std::vector<Node*>& children = _machine.children();
    _entries.reserve(children.size());
    for (Node* child : children) {
        const std::uint32_t index = enter(*child);
        _byId.emplace(child->id(), index);
        settle(index);
        if (_entries[index].pile < 0) {
            _unpiled.push_back(index);
        }
    }
    _alive = children.size();
    _built = true;
    _swept = false;
}

void IceTray::settle(std::uint32_t index) {
    Entry& entry = _entries[index];
    Node& node = *entry.node;
    entry.order = node.drawingOrder();
    const std::optional<std::pair<int, int>> corner = cornerAtRest(node);
    if (!corner) {
        return;
    }
    Picture& picture = *node.as<Sprite>()->picture();
    // One spot, one depth, one picture: the cubes there cover the same points alike.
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
        const int width = picture.width();
        const int height = picture.height();
        Pile pile{
            .picture = &picture, .left = corner->first, .bottom = corner->second, .z = node.z()};
        // A sample may fall just outside the picture's points, on those around it.
        if (pile.left - 1 < -kMargin || pile.bottom - 1 < -kMargin ||
            pile.left + width + 1 > _machine.cw() + kMargin ||
            pile.bottom + height + 1 > _machine.ch() + kMargin || width * height > 256 * 256) {
            return;
        }
        const Opacity opacity(picture);
        // Each share is a grid of its own, one sample to a point.
        std::uint32_t grid = 0;
        for (const double up : _up) {
            for (const double across : _across) {
                addCells(pile, opacity, {across, up}, grid, !node.as<Movable>());
                grid += std::uint32_t(gridWidth() * gridHeight());
            }
        }
        found = _pileOf.emplace(key, int(_piles.size())).first;
        _piles.push_back(std::move(pile));
    }
    Pile& pile = _piles[std::size_t(found->second)];
    const auto at = std::ranges::upper_bound(
        pile.members, index,
        [this](std::uint32_t one, std::uint32_t other) { return behind(one, other); });
    // Under those of its pile that are left out, it is left out too; over them, it may hide more.
    if (at - pile.members.begin() < std::ptrdiff_t(pile.firstDrawn)) {
        ++pile.firstDrawn;
    }
    pile.members.insert(at, index);
    entry.pile = found->second;
    _tighter = true;
}

void IceTray::leavePile(std::uint32_t index) {
    Entry& entry = _entries[index];
    if (entry.pile < 0) {
        std::erase(_unpiled, index);
        return;
    }
    Pile& pile = _piles[std::size_t(entry.pile)];
    const auto at = std::ranges::find(pile.members, index);
    if (at - pile.members.begin() < std::ptrdiff_t(pile.firstDrawn)) {
        --pile.firstDrawn;
    } else {
        // What it covered may show now.
        _swept = false;
    }
    pile.members.erase(at);
    entry.pile = -1;
}

void IceTray::addCells(Pile& pile, const Opacity& opacity, Point share, std::uint32_t grid,
                       bool onlyOpaque) const {
    const int width = pile.picture->width();
    const int height = pile.picture->height();
    for (int row = -1; row <= height; ++row) {
        for (int column = -1; column <= width; ++column) {
            const double x = column + share.x;
            const double y = row + share.y;
            // What falls on the edge may go to the picture beside.
            const bool outside =
                x < -kSlack || y < -kSlack || x > width + kSlack || y > height + kSlack;
            const bool inside =
                x > kSlack && y > kSlack && x < width - kSlack && y < height - kSlack;
            if (outside) {
                continue;
            }
            const float sample = opacity.at(x, y);
            if (sample < kFaintest) {
                continue;
            }
            const float covers = sample >= 1  ? 1
                                 : onlyOpaque ? 0
                                              : std::max(0.0F, sample - kLevelSlack);
            pile.cells.push_back(
                {.at = grid + std::uint32_t((pile.bottom + row + kMargin) * gridWidth() +
                                            pile.left + column + kMargin),
                 .shows = sample + kLevelSlack,
                 .through = inside ? 1 - covers : 1});
        }
    }
}

int IceTray::gridWidth() const {
    return int(std::ceil(_machine.cw())) + 2 * kMargin;
}

int IceTray::gridHeight() const {
    return int(std::ceil(_machine.ch())) + 2 * kMargin;
}

void IceTray::sweep() {
    _through.assign(std::size_t(gridWidth() * gridHeight()) * _across.size() * _up.size(), 1.0F);
    // Front to back: the newest cube of each pile, then the one before it, until a pile's next
    // lies wholly under what has been drawn after it; all of that pile before it does too.
    using Front = std::pair<std::uint32_t, int>;
    const auto drawnBefore = [this](const Front& one, const Front& other) {
        return behind(one.first, other.first);
    };
    std::priority_queue<Front, std::vector<Front>, decltype(drawnBefore)> fronts(drawnBefore);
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
        const bool shows = std::ranges::any_of(pile.cells, [through](const Cell& cell) {
            return through[cell.at] * cell.shows > kLetThrough;
        });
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
    _drawnEntries = _unpiled;
    for (const Pile& pile : _piles) {
        _drawnEntries.insert(_drawnEntries.end(),
                             pile.members.begin() + std::ptrdiff_t(pile.firstDrawn),
                             pile.members.end());
    }
    std::ranges::sort(_drawnEntries, [this](std::uint32_t one, std::uint32_t other) {
        return behind(one, other);
    });
    _drawn.clear();
    for (const std::uint32_t index : _drawnEntries) {
        _drawn.push_back(_entries[index].node.get());
    }
    _leftOut = _alive - std::min(_alive, _drawn.size());
    _collected = true;
}

}  // namespace daytrip::liner
