#pragma once

#include <map>
#include <vector>

#include "engine/scene/Node.h"

namespace daytrip {

/// Gives each finger to the frontmost node under it, and keeps it there until it is lifted.
class TouchRouter {
public:
    void down(int finger, Point point);
    void move(int finger, Point point);
    /// Also for a touch that is cancelled.
    void up(int finger, Point point);
    void releaseAll();
    bool isDown(int finger) const { return _fingers.contains(finger); }

    /// The nodes that a finger here would be offered to, in turn. That is front to back, except
    /// that a thing that can be picked up is reached through the clear parts of what is before it,
    /// an item that does something with a touch likewise through those of fixed pictures where it
    /// is drawn itself, and that items which do nothing with a touch come last. A node takes one
    /// finger at a time.
    /// With `upTo`, only as many as it takes to tell which come before that node: the walk stops
    /// past it once what does something with a touch and holds the finger has been met.
    std::vector<Node*> candidatesAt(Point point, const Node* upTo = nullptr) const;
    /// The first of `candidatesAt`, found by walking front to back only as far as it takes, as a
    /// finger on a heap of thousands is most often taken by the first; null where telling it takes
    /// them all.
    Node* firstCandidateAt(Point point) const;

private:
    struct Finger {
        Touch touch;
        Ref<Node> target;
    };

    /// Hands `visit` the touch-bound nodes under the point, front to back, while it answers true;
    /// answers whether it always did.
    template <class Visit>
    bool walk(Node& node, const Affine& parentToWorld, Point point, Visit& visit) const;
    bool isTaken(const Node& node) const;

    std::map<int, Finger> _fingers;
};

}  // namespace daytrip
