#pragma once

#include "host/base/Furniture.h"

namespace daytrip::skiresort {

/// The steaming pool on the summit. Roles sit in it, and no storm makes them shiver there.
class S_hotspring final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_hotspring";

    using Furniture::Furniture;

    void loadOther() override;
};

}  // namespace daytrip::skiresort
