#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The DJ desk in the pool. Each tap plays its next track, and after the last one it falls silent.
/// Starting it switches the speaker off and the party lights and sprayers on.
class S_dj_unit final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_dj_unit";

    explicit S_dj_unit(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchEnded2(const Touch& touch) override;

    bool isActiveMusic() const { return _status != kSilent; }

private:
    static constexpr int kSilent = 0;  ///< Any other `_status` counts the desk's tracks from 1.

    void nextTrack();
    void play();

    std::vector<Ref<Node>> _records;
};

}  // namespace daytrip::liner
