#pragma once

#include "packs/market_parkwater/node/bath/Curtain.h"

namespace daytrip::parkwater {

class S_fittingroom;

/// The fitting room's curtain. When it has shut on a role, the room dresses it.
class S_curtain2 final : public Curtain {
public:
    static constexpr std::string_view TAG = "S_curtain2";

    explicit S_curtain2(const Params& params);

    void onTouchBegan2(const Touch& touch) override;

private:
    void setOpenTag(int openTag) override;
    void onShut() override;
    S_fittingroom& room() const;
};

}  // namespace daytrip::parkwater
