#pragma once

#include <array>

#include "packs/common/Speaker.h"

namespace daytrip::parkadven {

/// The speaker on the shop's counter. A tap switches the park music; while it plays, bars jump on
/// its screen.
class S_sound final : public Speaker {
public:
    static constexpr std::string_view TAG = "S_sound";

    explicit S_sound(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override { showStatus(); }
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;

    void openSound() override;
    void stopSound() override;

private:
    struct Column {
        std::array<Ref<Node>, 7> cells;  ///< The lit faces, from the bottom.
        int height = 0;

        void light(int rows);
    };

    void loadScreen();
    static Node& createRectNode(Node& parent, std::size_t col, std::size_t row);
    void startRectAct();
    void stopRectAct();
    void placeFixPos(Movable& node);

    std::array<Column, 10> _rectTab;
    Ref<Sprite> _face;
    ActionHandle _screenRectAct;
    bool _canTouch = true;
};

}  // namespace daytrip::parkadven
