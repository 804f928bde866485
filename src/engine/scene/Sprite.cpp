/*
 * Holds one shared picture with its size and an optional set of shader values, and turns them into
 * draw-list calls. `visit` leads to `draw`, which hands the list either the plain picture or the
 * shaded one. Drawing and the opacity queries go through the same `flipped` transform, so a hit
 * test agrees with what is seen. Uniforms live in the current shader's values, so a shader has to
 * be set before them.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Stage.h"

namespace daytrip {

namespace {
/// Stands in for the node's opacity once it is set, and reaches a shader as `v_color.a`.
constexpr std::string_view kOpacityUniform = "u_opa";
const std::string kNoPath;
}  // namespace

Sprite::Sprite() {
    markKind(NodeKind<Sprite>::bit);
    anchor(0.5, 0.5);
}

Sprite::Sprite(std::string_view path) : Sprite() {
    // In a constructor this could reach no override anyway, so a derived class that wants another
    // size sets it in its own constructor.
    Sprite::display(path);
}

Sprite::~Sprite() {
    unmarkKind(NodeKind<Sprite>::bit);
}

void Sprite::display(std::string_view path) {
    setPicture(path.empty() ? nullptr : Stage::current().pictures().get(path));
}

Sprite& Sprite::setPicture(std::shared_ptr<Picture> picture) {
    _picture = std::move(picture);
    _pictureSize = _picture ? _picture->size() : Size{};
    return contentSize(_pictureSize);
}

const std::string& Sprite::imagePath() const {
    return _picture ? _picture->path() : kNoPath;
}

Size Sprite::pictureSize() const {
    return _pictureSize;
}

bool Sprite::isOpaqueAt(Point local) const {
    return opacityAt(local) > 0;
}

double Sprite::opacityAt(Point local) const {
    // A flip undoes itself.
    return pictureOpacityAt(flipped({}, pictureSize()).apply(local));
}

double Sprite::pictureOpacityAt(Point inPicture) const {
    return _picture ? _picture->pixelAt(inPicture).a / 255.0 : 0;
}

Sprite& Sprite::setShader(std::string_view name) {
    _shading = std::make_unique<Shading>(Shading{.name = std::string(name)});
    drawWhenClear(true);
    return *this;
}

Sprite& Sprite::clearShader() {
    _shading.reset();
    drawWhenClear(false);
    return *this;
}

std::string_view Sprite::shaderName() const {
    return _shading ? _shading->name : std::string_view{};
}

Sprite& Sprite::setProgramFloat(std::string_view name, double value) {
    return setProgramVector(name, value, 0);
}

Sprite& Sprite::setProgramVector(std::string_view name, double x, double y, double z, double w) {
    if (_shading) {
        _shading->set(name, {float(x), float(y), float(z), float(w)});
    }
    return *this;
}

double Sprite::programFloat(std::string_view name, double otherwise) const {
    const Shading::Numbers* value = _shading ? _shading->find(name) : nullptr;
    return value ? value->front() : otherwise;
}

void Sprite::visit(DrawList& list, const Affine& parentToScreen, double parentAlpha) {
    // At opacity 0 a node is not asked to draw, but the shader's own opacity may still show it.
    if (_shading && opacity() == 0 && isVisible()) {
        // The 0 counts only while "u_opa" is unset, as `draw` prefers the uniform.
        draw(list, parentToScreen * toParent(), 0);
    }
    Node::visit(list, parentToScreen, parentAlpha);
}

void Sprite::draw(DrawList& list, const Affine& toScreen, double alpha) {
    if (!_picture) {
        return;
    }
    // The box is the picture's size, not the content's, so a flipped sprite with a larger content
    // size still fills the same corner.
    const Affine transform = flipped(toScreen, _pictureSize);
    if (!_shading) {
        list.picture(*_picture, _pictureSize, transform, Pixel::of(color(), alpha));
    } else if (list.sees(transform, {0, 0, _pictureSize.width, _pictureSize.height})) {
        // Once set, the uniform replaces `alpha` altogether and the value handed down by `visit`
        // is ignored.
        list.shaded(*_picture, transform, Pixel::of(color(), programFloat(kOpacityUniform, alpha)),
                    *_shading);
    }
}

Affine Sprite::flipped(const Affine& toScreen, Size size) const {
    if (!flipX() && !flipY()) {
        return toScreen;
    }
    // Mirroring alone would put the box on the negative side, so the size is added back: at width
    // 100, x = 30 becomes -30 + 100 = 70.
    return toScreen * Affine{.a = flipX() ? -1.0 : 1.0,
                             .d = flipY() ? -1.0 : 1.0,
                             .tx = flipX() ? size.width : 0,
                             .ty = flipY() ? size.height : 0};
}

}  // namespace daytrip
