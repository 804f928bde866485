#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace daytrip {

class Movable;

/// How a node falls to the floor.
struct Falling {
    Point pos;  ///< Where its anchor lands, in its floor node's space.
    double timeFactor = 1;
    bool noSnd = false;     ///< No falling sound.
    bool noIgnore = false;  ///< It stays touchable on the way.
    bool noSave = false;
    double jumpHigh = 20;
    double jumpTime = 0.2;
};

/// The points of the grid over a box where a node's pictures are painted, as the judging of one
/// landing found them: it measures the same neighbours again at every spot that it tries, and finds
/// them once for each box that a neighbour stands in.
struct PaintedGrid {
    Ref<Node> node;
    Rect box;
    Point toLanding;
    /// The node's transform to the world without its shift.
    Affine shape;
    std::vector<Point> points;
};

/// How the world follows a node at the screen's edge, and how a released node falls. A pack may
/// install a subclass for the rest of the run (`MivoTool::replaceRules`).
class WorldRules {
public:
    virtual ~WorldRules() = default;

    void sceneMove(Node& node, int status);
    void stopSceneMove(const Node& node);
    std::optional<double> placeNodeToFloor(Movable* node, const Falling& falling, bool force);
    /// Has a role or thing that lies on its floor come out of hiding as after a landing: in front
    /// of what keeps it from the finger or covers most of it, or else to where it shows.
    void bringIntoSight(Movable& node);
    /// Once a thing that an item has taken, as a ball in a hand or a child in a pool, has settled
    /// there, it is judged as a landing is: where a role or thing mostly hides it, or it mostly
    /// hides one, it is set down again aside; and what it leaves mostly covered on the floor
    /// beside it, or beside the one that holds it there, comes out.
    void uncoverBesideHolder(Movable& node);

    /// How many pictures and nodes the judging of one landing may look at as it measures covers,
    /// and so may that of each thing that it brings out in turn: more than a search out to a
    /// screen's width takes among a few things, as from under a picture that spans the spot (about
    /// 31,000), or among the dozens of small things on a crowded counter, where 40,000 were used
    /// up in long play, and so few that however much lies around, as among things that still
    /// spread out before they make a heap or tens of thousands in a full tray, no one judging
    /// takes more than a few milliseconds. A measure that would look at more stops once the node
    /// or the point that it is reading is read, and counts as hidden.
    static constexpr long kMostMeasures = 100'000;
    /// How many the judgings of all that one landing brings out beside it may look at together,
    /// past which the rest stays as it lies, so that no step waits on bringing out more than a few
    /// dozen.
    static constexpr long kMostMeasuresBeside = 160'000;
    /// How many more pictures and nodes the landing, or the thing that it brings out, being judged
    /// may look at as it measures covers; nothing outside the judging of one.
    std::optional<long> measuresLeft;
    /// The most that the judging of one landing has looked at so far in the run, as a measure of
    /// what a landing costs.
    long mostMeasured = 0;
    /// What the landing being judged has found of where its neighbours are painted; empty outside
    /// the judging of one.
    std::vector<PaintedGrid> painted;
    /// What has been let fall to a floor and may still be falling: a search by area finds it where
    /// it is drawn, not where it will land.
    std::vector<Ref<Movable>> letFall;
    /// While the judging sets a thing down again aside: its holder, which takes it there, has it
    /// judged once more, but not set aside again.
    bool settingAside = false;
    Ref<Node> moveNode;  ///< The node that drives the running scroll.
    int moveStatus = 0;
    ActionHandle moveAction;

protected:
    /// Runs before each step of a scroll and answers what that step adds to the root's x; `speed`
    /// is the last step's. It may stop the scroll, which then still makes this step.
    virtual double scrollSpeed(Node& /*node*/, double speed) { return speed; }
    /// The node's own part of the sound of a landing.
    virtual void playLanding(Movable& node, Point pos, double height);

private:
    void scrollStep(Node& node, double& speed);
    void land(Movable& node, Point pos, double height);
};

}  // namespace daytrip
