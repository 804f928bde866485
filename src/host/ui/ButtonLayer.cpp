/*
 * Sets its button 56 in from the left and top edges; a press leaves by the same scene change as
 * the picker's cards.
 */
#include "host/ui/ButtonLayer.h"

#include "host/shell/Scene.h"
#include "host/ui/Button.h"
#include "host/util/Globals.h"
#include "host/util/Tool.h"

namespace daytrip {

void ButtonLayer::onRender() {
    make<Button>("ui/back.png", [this] { onBackButton(); }).to(*this).p(56, V::h() - 56);
}

void ButtonLayer::onBackButton() {
    if (isVisible()) {
        Tool::enterSceneWithLoading({}, {});
    }
}

}  // namespace daytrip
