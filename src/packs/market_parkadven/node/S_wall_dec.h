#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// A star on the sea wall that squashes at a tap.
class S_wall_dec final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_wall_dec";

    explicit S_wall_dec(const Params& params) : StaticNode(params) {
        _categoryName = "s_wall_dec";
        _imgName = "parkadven/static/dec/1.png";
        _ignoreDetect = true;
        _size = 1;
    }

    void onTouchBegan2(const Touch&) override { touchEvent(); }

private:
    void touchEvent() { tapSquash(kTapBounce); }
};

}  // namespace daytrip::parkadven
