#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

namespace daytrip {
class DrawList;
class Movable;
class Picture;
}  // namespace daytrip

namespace daytrip::liner {

/// What a frame draws of the ice machine and of all that lies in its tray.
///
/// The cubes stay in the tray until the child takes them, and hours of tapping leave tens of
/// thousands there. Each is drawn over those before it, and where those drawn after a cube let
/// through so little of it that not one pixel of it can show, it is left out: the frame draws the
/// topmost few of the pile, whatever lies under them, and does not pass over the rest. Nothing
/// else changes: every cube stays in the tray, is saved, touched and measured as it lies.
///
/// Only what lies still, upright and at its own size on the same pixels as the others can cover
/// another; what moves, turns or hops is always drawn. When the machine itself is not drawn one
/// pixel for one point, every cube is drawn.
class IceTray {
public:
    explicit IceTray(Node& machine) : _machine(machine) {}

    /// The machine's children that `visit` draws now, back to front; all of them unless the tray
    /// leaves some out.
    const std::vector<Node*>& drawn(const Affine& machineToScreen);
    /// Whether cubes are being left out in the frames now.
    bool leavesOut(const Affine& machineToScreen) const;
    /// The number of the machine's children that the last frame left out.
    std::size_t leftOut() const { return _leftOut; }

    /// A node has come into the tray, or another child to the machine.
    void added(Node& node);
    /// A node is being taken out of the tray.
    void taken(Node& node);

private:
    struct Entry {
        Ref<Node> node;
        double z = 0;
        /// Among the children of one z, the later the higher.
        std::uint64_t order = 0;
        Point point;
        /// Of `_piles`, or -1 for what is always drawn.
        int pile = -1;
        bool gone = false;
    };
    /// A point of the tray, one to a pixel, around the machine's box.
    struct Cell {
        std::uint32_t at = 0;
        float through = 1;
    };
    /// Cubes that cover the same pixels alike, as they lie on the same spot at the same depth:
    /// each hides under those after it exactly as the others do.
    struct Pile {
        const Picture* picture = nullptr;
        int left = 0;
        int bottom = 0;
        double z = 0;
        int width = 0;
        int height = 0;
        /// Where the picture is not clear, and what it lets through there.
        std::vector<Cell> cells;
        /// Of `_entries`, oldest first.
        std::vector<std::uint32_t> members;
        /// The first of `members` that is drawn.
        std::size_t firstDrawn = 0;
    };

    int gridWidth() const;
    void rebuild();
    void sort();
    void sweep();
    void collect();
    bool stillChanged() const;
    std::uint32_t enter(Node& node, std::uint64_t order);
    /// Puts a cube that has come to rest in its pile; it stays drawn if it cannot cover another.
    void settle(std::uint32_t index);
    void leavePile(std::uint32_t index);

    Node& _machine;
    bool _built = false;
    bool _swept = false;
    bool _collected = false;
    /// A cube has come to rest, and may hide others.
    bool _tighter = false;
    std::vector<Entry> _entries;
    std::unordered_map<std::uint64_t, std::uint32_t> _byId;
    std::vector<Pile> _piles;
    std::unordered_map<std::uint64_t, int> _pileOf;
    /// What lies in the tray but moves, and so has no pile yet.
    std::vector<std::uint32_t> _moving;
    /// What is always drawn: the machine's own parts, and what cannot cover another.
    std::vector<std::uint32_t> _unpiled;
    /// What those drawn after each point let through, as the sweep goes back.
    std::vector<float> _through;
    std::vector<Node*> _drawn;
    std::vector<std::uint32_t> _drawnEntries;
    std::size_t _alive = 0;
    std::size_t _leftOut = 0;
    std::uint64_t _nextOrder = 0;
};

}  // namespace daytrip::liner
