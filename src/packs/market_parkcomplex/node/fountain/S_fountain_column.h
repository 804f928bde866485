#pragma once

#include <functional>

#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

/// A jet of water that rises, plays and sinks: the big one on the statue (tag 1) or a small one on
/// an outlet (tag 2).
class S_fountain_column final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_fountain_column";
    static constexpr int kBig = 1;
    static constexpr int kSmall = 2;
    static constexpr int kUsualLoops = 5;
    using Callback = std::function<void()>;

    explicit S_fountain_column(const Params& params);

    void onRender() override;
    void loadOther() override;
    void onExitTransitionStart() override;

    /// The whole show. Its start and its loop need the fountain's `_canFountainAct`.
    void intactAct(int count = kUsualLoops, Callback callback = {});
    void startAct(Callback callback = {});
    void circleAct(int count = kUsualLoops, Callback callback = {});
    void endAct(Callback callback = {});
    /// Turns a running start or loop into the end; else does nothing.
    void forceStop(Callback callback = {});

    bool isPlaying() const { return _startAct || _circleAct || _endAct; }

    const int _index;

private:
    /// Does nothing while `act` runs, or when the first or the last frame is missing.
    void play(ActionHandle& act, int first, int last, int times, Callback callback);

    std::string _imgPath;
    Ref<Sprite> _waterColumn;
    ActionHandle _startAct;
    ActionHandle _circleAct;
    ActionHandle _endAct;
};

}  // namespace daytrip::parkcomplex
