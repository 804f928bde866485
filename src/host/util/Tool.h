#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/audio/SoundHandle.h"
#include "engine/scene/ColorBox.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"

namespace daytrip {

struct SceneParams;

/// A bound that is not there: `limitNodePos(pos, 0, kOpen, -kOpen, 90)`.
constexpr double kOpen = std::numeric_limits<double>::infinity();
/// The anchor at the middle of a node's lower edge.
constexpr Point kFoot{0.5, 0};

namespace Tool {

/// Clamps; bounds that cross give their middle.
double limit(double value, double low, double high);
void limitNodePos(Point& pos, double minX, double maxX, double minY, double maxY);
/// What to add to a point so that the node, put there, has this anchor of its box on the point.
Point getChangeAnchorOffset(const Node& node, Point anchor = kFoot);
/// Gives the node another anchor without moving it on the screen.
void changeAnchorP(Node& node, Point anchor);
/// Moves the node to another parent, keeping its place and size on the screen.
void resetParent(Node& node, Node& parent, std::optional<double> z = {});
/// Keeps the node's box on the screen.
void limitRectMove(Node& node);

/// The straight line y = a x + b.
struct Formula {
    double a = 0;
    double b = 0;

    double at(double x) const { return a * x + b; }
};
Formula getFormulaAB(Point first, Point second);
/// 0 on the line from `from` to `to`, negative on its left, positive on its right.
double judgeLineDir(Point from, Point to, Point point);

/// An absent node is no error.
inline void remove(const Ref<Node>& node) {
    node.remove();
}
inline void setCascadeOpacity(Node& node, bool passOn) {
    node.cascadeOpacity(passOn);
}
/// Sets the flag on every item from `node` down.
void cascadeSetIgnoreDetect(Node& node, bool ignore = true);
void cascadeSetIgnoreTouch(Node& node, bool ignore = true);

/// A filled rectangle, anchored at its lower left corner.
ColorBox& loadMask(Size size, Color color, double opacity);
/// An effect that is not lasting removes itself when it is over, unless `autoRemove` is false.
Particles& createParticle(std::string_view name, Node& parent, bool autoRemove = true);
/// The puff of dust under a node that lands.
void loadCommonFloorPar(Node& node);
void shaderTurnGrey(Sprite& sprite, double seconds);
void shaderGreyRecover(Sprite& sprite, double seconds);

/// Places an effect at a point of the world root: full within `near` (half a screen), silent
/// beyond `far` (a screen).
void setEffect(SoundHandle handle, Point point, std::optional<double> near = {},
               std::optional<double> far = {});

/// Fades a cover in and then, between two steps, changes to the place.
void enterSceneWithLoading(std::string_view place, const SceneParams& params, double seconds = 0.2,
                           Color color = kWhite);
/// Fades the loading cover in over a layer and calls back; answers the cover.
Node& loadingBgShow(Node& layer, std::function<void()> callback);

}  // namespace Tool
}  // namespace daytrip
