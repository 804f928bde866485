/*
 * Shrinks the picture while it is touched; a finger that lets go elsewhere, or on a hidden button,
 * only restores the scale.
 */
#include "host/ui/Button.h"

#include "host/util/Sound.h"

namespace daytrip {

Button::Button(std::string_view path, std::function<void()> action)
    : Sprite(path), _action(std::move(action)) {
    bindTouch();
}

bool Button::onTouchBegan(const Touch&) {
    // Read at each touch, as the owner may scale the button after making it.
    _restScale = scale();
    scale(_restScale * 0.92);
    return true;
}

void Button::onTouchEnded(const Touch& touch) {
    scale(_restScale);
    if (isShown() && isTouchInside(touch.point)) {
        soundEffect::playEffectsfx(sfx::kButton);
        _action();
    }
}

}  // namespace daytrip
