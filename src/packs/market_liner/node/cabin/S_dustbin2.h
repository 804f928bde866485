#pragma once

#include "packs/market_liner/node/Bin.h"

namespace daytrip::liner {

/// The cabin's bin. A touch works its lid, and it swallows things only while that is open.
class S_dustbin2 final : public Bin {
public:
    static constexpr std::string_view TAG = "S_dustbin";

    explicit S_dustbin2(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;

private:
    enum Status { Closed = 1, Open = 2 };

    bool canSwallow(const Movable& node) const override;
    void touchEvent();
    void openCover();
    void closeCover();
    std::string coverPicture() const;

    Ref<Sprite> _cover;
    bool _isActing = false;
};

}  // namespace daytrip::liner
