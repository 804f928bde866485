#pragma once

#include "packs/market_parkwater/node/sprinkler/Spouter.h"

namespace daytrip::parkwater {

/// A little octopus beside the shop that spits into the pool. A touch turns it off or on, and may
/// go on to scroll the park. The one of tag 1 faces right.
class S_sprinkler final : public Spouter {
public:
    static constexpr std::string_view TAG = "S_sprinkler";

    explicit S_sprinkler(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onExitTransitionStart() override;

private:
    enum OpenTag { Off = 1, Spraying = 2 };

    double facing() const { return _tag == 1 ? -1 : 1; }
    void touchEvent();
    void showOpenTag();
    void feedBack();
    void eyesLookAct();
    void resetEyes();

    int _openTag;
    bool _canTouch = true;
    Point _beganPos;
    Ref<Sprite> _eye1;
    Ref<Sprite> _eye2;
};

}  // namespace daytrip::parkwater
