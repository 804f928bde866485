#pragma once

#include "packs/common/Speaker.h"

namespace daytrip::parkwater {

/// An unseen switch for the drinks shop's speaker: a tap starts or stops its pulse and its notes.
/// Anywhere but in the shop it has no speaker to move.
class S_soundBox final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_soundBox";

    explicit S_soundBox(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override;

private:
    enum OpenTag { Playing = 1, Silent = 2 };

    void playSound();
    void stopSound();

    int _openTag;
    Ref<Sprite> _soundBox;
    MusicShow _show;
};

}  // namespace daytrip::parkwater
