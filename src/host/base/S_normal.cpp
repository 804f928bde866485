/*
 * Touches go to a callback where one is set, and to StaticNode where none is.
 */
#include "host/base/S_normal.h"

namespace daytrip {

S_normal::S_normal(const Params& params) : StaticNode(params) {
    _categoryName = "s_normal";
    contentSize(params["contentSize"].size());
}

// The three callbacks hold a plain reference, so `owner` must outlive any touch that reaches this
// box. They replace hooks set earlier.
void S_normal::forwardTouchesTo(Item& owner) {
    covers = true;
    began = [&owner](const Touch& touch) { owner.onTouchBegan2(touch); };
    moved = [&owner](const Touch& touch) { owner.onTouchMoved2(touch); };
    ended = [&owner](const Touch& touch) { owner.onTouchEnded2(touch); };
}

void S_normal::onTouchBegan2(const Touch& touch) {
    began ? began(touch) : StaticNode::onTouchBegan2(touch);
}

void S_normal::onTouchMoved2(const Touch& touch) {
    moved ? moved(touch) : StaticNode::onTouchMoved2(touch);
}

void S_normal::onTouchEnded2(const Touch& touch) {
    ended ? ended(touch) : StaticNode::onTouchEnded2(touch);
}

}  // namespace daytrip
