#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

namespace daytrip {
class Picture;
}  // namespace daytrip

namespace daytrip::liner {

/// What a frame draws of all that lies in the ice machine's tray.
///
/// The cubes stay in the tray until the child takes them, and hours of tapping leave tens of
/// thousands there. Each is drawn over those before it, and where those drawn after a cube let
/// through so little of it that not one pixel of it can show, it is left out: the frame draws the
/// topmost few of the pile, whatever lies under them, and does not pass over the rest. Nothing
/// else changes: every cube stays in the tray, is saved, touched and measured as it lies.
///
/// Only what lies still, upright and at its own size on whole points can cover another: the cubes,
/// and the machine's own pictures in front of them where they are opaque; what moves, turns or hops
/// is always drawn. All of that lies on whole points, so a window that shows the screen larger or
/// smaller samples each picture at the same few shares of a point past each of its points, blending
/// the four pixels around: the tray measures each share as a grid of its own, and leaves out only
/// what shows in none. When the machine itself is not drawn upright at its own size, or not wholly
/// opaque, or the window samples at too many shares, every cube is drawn.
class IceTray {
public:
    explicit IceTray(Node& machine) : _machine(machine) {}

    /// The machine's children that a frame draws, back to front; all of them unless the tray
    /// leaves some out.
    const std::vector<Node*>& drawn(const Affine& machineToScreen, double alpha);
    /// The number of the machine's children that the last frame left out.
    std::size_t leftOut() const { return _leftOut; }
    /// A child of the machine has come, gone or changed, as the machine hears of it.
    void changed(Node& child);

private:
    struct Entry {
        Ref<Node> node;
        std::uint64_t id = 0;
        /// The node's `drawingOrder` when it last settled, which every change to it brings up to
        /// date; kept here, so that ordering thousands reads no node.
        std::pair<double, std::uint64_t> order;
        /// Of `_piles`, or -1 for what is always drawn.
        int pile = -1;
        bool gone = false;
        /// Listed in `_changed`.
        bool listed = false;
    };
    /// A point of the tray, one to a point of the machine, around the machine's box.
    struct Cell {
        std::uint32_t at = 0;
        /// How much the picture can change the frame there, from 0 to 1: its opacity, and what
        /// rounding a blend may add. That shows as far as those drawn after it let it through.
        float shows = 0;
        /// What it lets through of what lies under it there, at most.
        float through = 1;
    };
    /// Cubes that cover the same points alike, as they lie on the same spot at the same depth:
    /// each hides under those after it exactly as the others do.
    struct Pile {
        const Picture* picture = nullptr;
        int left = 0;
        int bottom = 0;
        double z = 0;
        /// Where the picture is not clear, and what it lets through there.
        std::vector<Cell> cells;
        /// Of `_entries`, back to front.
        std::vector<std::uint32_t> members;
        /// The first of `members` that is drawn.
        std::size_t firstDrawn = 0;
    };

    class Opacity;

    static bool leavesOut(const Affine& machineToScreen, double alpha);
    /// Where the window samples what lies on whole points, as it is now.
    void findSamples();
    /// Adds a pile's points as one share of a point sees them, in that share's grid; with
    /// `onlyOpaque`, it covers only where it is opaque.
    void addCells(Pile& pile, const Opacity& opacity, Point share, std::uint32_t grid,
                  bool onlyOpaque) const;
    int gridWidth() const;
    int gridHeight() const;
    void rebuild();
    /// Brings what changed since the last frame into the piles.
    void takeChanges();
    void sweep();
    void collect();
    std::uint32_t enter(Node& node);
    /// Puts a cube that has come to rest in its pile; it stays drawn if it cannot cover another.
    void settle(std::uint32_t index);
    void leavePile(std::uint32_t index);
    bool behind(std::uint32_t one, std::uint32_t other) const {
        return _entries[one].order < _entries[other].order;
    }

    Node& _machine;
    Size _window;
    Size _screen;
    /// The shares of a point past each whole point where the window samples what lies in the tray,
    /// across and up.
    std::vector<double> _across;
    std::vector<double> _up;
    bool _built = false;
    bool _swept = false;
    bool _collected = false;
    /// A cube has come to rest, and may hide others.
    bool _tighter = false;
    std::vector<Entry> _entries;
    std::unordered_map<std::uint64_t, std::uint32_t> _byId;
    std::vector<Pile> _piles;
    std::unordered_map<std::uint64_t, int> _pileOf;
    /// What is always drawn: the machine's own parts, what moves and what cannot cover another.
    std::vector<std::uint32_t> _unpiled;
    /// Of `_entries`: what came, went or changed since the last frame.
    std::vector<std::uint32_t> _changed;
    /// What those drawn after each point let through, as the sweep goes back.
    std::vector<float> _through;
    std::vector<Node*> _drawn;
    std::vector<std::uint32_t> _drawnEntries;
    std::size_t _alive = 0;
    std::size_t _leftOut = 0;
};

}  // namespace daytrip::liner
