#pragma once

#include "host/base/Furniture.h"

namespace daytrip::liner {

/// A seat: a dining chair, a stool at the wall table (`areaTag` 2) or the captain's chair (tag 2).
class S_chairlift final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_chairlift";

    explicit S_chairlift(const Params& params);
};

}  // namespace daytrip::liner
