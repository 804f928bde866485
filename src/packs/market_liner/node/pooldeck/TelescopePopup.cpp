/*
 * Slides a wide strip of sky, sea and sights sideways behind a fixed round eyepiece. onRender
 * builds the strip first and the eyepiece after it; enter fades the popup in and then hides
 * MainLayer's _bg. The touch handlers move the strip, or bring _bg back and remove the popup.
 */
#include "packs/market_liner/node/pooldeck/TelescopePopup.h"

#include "engine/scene/TiledSprite.h"
#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {
namespace {
constexpr double kLensRadius = 300;
constexpr double kSweep = 1100;  ///< To either side.
constexpr double kHorizon = 330;
constexpr Color kTube{28, 26, 58};

struct Sight {
    std::string_view stem;
    Point position;
    bool hasNightLook;
};
// An x counts from the position of _panorama, so at the end of the sweep the sight at 1100 stands
// in the centre of the lens.
constexpr Sight kSights[] = {
    {"liner/bg/view/5", {-1050, 290}, true}, {"bg/dec/2", {-760, 150}, false},
    {"liner/bg/view/6", {-480, 260}, true},  {"bg/dec/1", {-130, 130}, false},
    {"liner/bg/view/7", {110, 280}, true},   {"bg/dec/4", {450, 150}, false},
    {"liner/bg/view/5", {780, 290}, true},   {"bg/dec/3", {1100, 150}, false},
};

std::string pictureNow(std::string_view stem, bool hasNightLook = true) {
    return fmt::format("{}{}.png", stem, hasNightLook && isNight() ? "_1" : "");
}
}  // namespace

void TelescopePopup::onRender() {
    contentSize(V::fullSize()).cascadeOpacity(true).bindTouch();
    loadPanorama();
    loadEyepiece();
}

void TelescopePopup::enter() {
    opacity(0).line({fadeIn(0.2), fn([] { mainLayer()._bg->hide(); })});
}

void TelescopePopup::loadPanorama() {
    // One lens radius more than the sweep on either side, 2800 in all, so that the sky still fills
    // the lens at both limits.
    const double width = 2 * (kSweep + kLensRadius);
    _panorama = U::loadNode().to(*this).px(V::w_2()).cascadeOpacity(true);
    U::loadSpriteTile(pictureNow("liner/bg/sky/1"), {width, V::h() - kHorizon})
        .to(*_panorama)
        .anchor(kFoot)
        .py(kHorizon);
    U::loadSpriteTile(pictureNow("liner/bg/sea/1"), {width, kHorizon}).to(*_panorama).anchor(kFoot);
    for (const auto& [stem, position, hasNightLook] : kSights) {
        Sprite& sight = D::img(pictureNow(stem, hasNightLook)).to(*_panorama).anchor(kFoot);
        actionFn::waggleAction(sight.p(position).scale(1.4), {0, -6}, N::random(10, 16) / 10.0);
    }
}

void TelescopePopup::loadEyepiece() {
    Sprite& eyepiece = D::img("liner/2/popup/telescope/eyepiece.png").to(*this).p(center());
    // Reaches 2 under the eyepiece's edge so that no gap shows.
    const Size side{V::w_2() - eyepiece.cw() / 2 + 2, V::h()};
    Tool::loadMask(side, kTube, 255).to(*this);
    Tool::loadMask(side, kTube, 255).to(*this).px(V::w() - side.width);
    // Needs no handler: it lies about 438 from the centre, outside the lens, so onTouchBegan
    // closes on it.
    D::img("liner/2/popup/telescope/close.png").to(*this).p(center() + Point{360, 250});
}

bool TelescopePopup::onTouchBegan(const Touch& touch) {
    // Waits for running fades: a close during the fade-in could let enter's pending step hide _bg
    // after it was shown here.
    if (actionCount() == 0 && PT::distance(touch.point, center()) > kLensRadius) {
        soundEffect::playEffectsfx(sfx::kButton);
        mainLayer()._bg->show();
        line({fadeOut(0.2), removeSelf()});
    }
    return true;
}

void TelescopePopup::onTouchMoved(const Touch& touch) {
    _panorama->px(
        Tool::limit(_panorama->px() + touch.delta.x, V::w_2() - kSweep, V::w_2() + kSweep));
}

}  // namespace daytrip::liner
