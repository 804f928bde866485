#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The popcorn machine's drawer. It slides out with all that lies in the machine, and while it is
/// open small things can be put in.
class S_popcorn_drawer final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_popcorn_drawer";

    explicit S_popcorn_drawer(const Params& params);

    /// From the closed drawer to the open one.
    static constexpr Point kOpenOffset{-28.6, -29};

    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override { saveParam("status", _status); }

    bool isOpen() const { return _status == Open; }
    void open(double time = 0.5);
    void close(double time = 0.3);

private:
    enum Status { Closed = 1, Open = 2 };

    /// The machine and its drawer share one lock.
    static void setCanTouch(bool canTouch = true);
    void slide(Status status, const Step& move, std::function<void()> arrived);
    /// Where in the drawer a thing of this width comes to lie; nothing if `pos` misses it.
    static std::optional<Point> judgeDynamicNode(Point pos, double width);

    Ref<Sprite> _front;
};

}  // namespace daytrip::parkadven
