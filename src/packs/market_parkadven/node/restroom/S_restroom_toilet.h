#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The toilet. A tap raises or lowers the lid, and with the lid down the handle flushes. A role can
/// sit on it while lid and door are open, and it flushes as the role is lifted off.
class S_restroom_toilet final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_restroom_toilet";

    explicit S_restroom_toilet(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;
    void onExitTransitionStart() override { saveParam("status", _status); }

    bool isOpen() const { return _status == Open; }
    bool judgeIsSeated() const { return _isRoleSeated; }
    void flush();
    /// Throws a thing into the bowl and flushes it away for good.
    void rushPaper(Movable& node);

private:
    enum Status { Closed = 1, Open = 2 };

    bool checkClickSwitch(Point world);
    void changeStatus();
    void open();
    void close();
    void showCover();
    void bounce();
    static bool judgeRoleNode(Point pos);
    static void closeRoleDetect(Role& role);
    static void openRoleDetect(Role& role);
    void waterAct();

    Ref<Sprite> _cover;
    Ref<Sprite> _switch;
    Ref<Sprite> _water;
    ActionHandle _flushAct;
    bool _isRoleSeated = false;
    bool _canTouch = true;
};

}  // namespace daytrip::parkadven
