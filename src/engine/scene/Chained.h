/*
 * Forwards each setter to `Node` and casts the answer to `Self`, so a chain can go on with the
 * derived class's own methods. A setter declared here hides all overloads of its name in the base,
 * getters included, which is why the `using` lines bring them back. A new setter that shares its
 * name with a getter needs such a line too.
 */
#pragma once

#include "engine/scene/Node.h"

namespace daytrip {

/// Makes the setters of `Base` answer `Self`, so that a chain of them keeps the node's class:
/// `class Sprite : public Chained<Sprite>`.
template <class Self, class Base = Node>
class Chained : public Base {
public:
    using Base::anchor, Base::color, Base::contentSize, Base::flipX, Base::flipY, Base::opacity;
    using Base::Base;
    using Base::px, Base::py, Base::rotate, Base::scale, Base::scaleX, Base::scaleY, Base::z;

    // The `Node::` in these calls is needed: a plain `to(parent)` would find this method again and
    // recurse without end.
    Self& to(Node& parent) { return self(Node::to(parent)); }
    Self& to(Node& parent, double depth) { return self(Node::to(parent, depth)); }
    Self& p(Point position) { return self(Node::p(position)); }
    Self& p(double x, double y) { return self(Node::p(x, y)); }
    Self& px(double x) { return self(Node::px(x)); }
    Self& py(double y) { return self(Node::py(y)); }
    Self& z(double depth) { return self(Node::z(depth)); }
    Self& anchor(Point fraction) { return self(Node::anchor(fraction)); }
    Self& anchor(double x, double y) { return self(Node::anchor(x, y)); }
    Self& scale(double factor) { return self(Node::scale(factor)); }
    Self& scale(double x, double y) { return self(Node::scale(x, y)); }
    Self& scaleX(double x) { return self(Node::scaleX(x)); }
    Self& scaleY(double y) { return self(Node::scaleY(y)); }
    Self& rotate(double angle) { return self(Node::rotate(angle)); }
    Self& contentSize(Size size) { return self(Node::contentSize(size)); }
    Self& opacity(double value) { return self(Node::opacity(value)); }
    Self& color(Color tint) { return self(Node::color(tint)); }
    Self& flipX(bool mirrored) { return self(Node::flipX(mirrored)); }
    Self& flipY(bool mirrored) { return self(Node::flipY(mirrored)); }
    Self& visible(bool shown) { return self(Node::visible(shown)); }
    Self& show() { return self(Node::show()); }
    Self& hide() { return self(Node::hide()); }
    Self& stopAllActions() { return self(Node::stopAllActions()); }
    Self& render() { return self(Node::render()); }

private:
    // The cast is unchecked. It holds as long as the setters of `Node` answer the node they were
    // called on and `Self` is the class that derives from this very `Chained`.
    static Self& self(Node& node) { return static_cast<Self&>(node); }
};

}  // namespace daytrip
