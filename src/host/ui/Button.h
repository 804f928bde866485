#pragma once

#include <functional>

#include "engine/scene/Sprite.h"

namespace daytrip {

/// A picture that dips under a finger and acts when the finger lets go on it.
class Button final : public Sprite {
public:
    Button(std::string_view path, std::function<void()> action);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    std::function<void()> _action;
    double _restScale = 1;
};

}  // namespace daytrip
