#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::skiresort {

/// Something that hangs in the grill house and swings at a tap, taking no other until it is still.
class Swaying : public StaticNode {
public:
    void onTouchBegan2(const Touch& touch) override;

    void shakeAction();

protected:
    Swaying(const Params& params, SoundId sound, Steps sway);

private:
    SoundId _sound;
    Steps _sway;
    ActionHandle _shakeAct;
    bool _touchTag = false;
};

/// The hanging plant, which swings slowly about its hook.
class S_chlorophytum final : public Swaying {
public:
    static constexpr std::string_view TAG = "S_chlorophytum";

    explicit S_chlorophytum(const Params& params);
};

/// A photo frame, which rocks briefly.
class S_photoframe final : public Swaying {
public:
    static constexpr std::string_view TAG = "S_photoframe";

    explicit S_photoframe(const Params& params);
};

}  // namespace daytrip::skiresort
