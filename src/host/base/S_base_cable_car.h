#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

class S_base_cable_car_door;

/// A cable car with three seats, a door (its child row) and a button for each row of the travel
/// table, "config/travel.json". A press takes the riders, with all they wear and hold, to that
/// park, where they sit in its car. `_tag` is the row of the park that the car stands in.
///
/// Pictures under `_prePath`: 1 (the front), 2 (the inside), frame and shadow.
class S_base_cable_car : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_cable_car";

    explicit S_base_cable_car(const Params& params);

    /// Also runs `loadShadow` and `loadBtnTb`.
    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    /// Seats a standing role that is no baby, while the door is open.
    bool staticJudgeNode(Movable& node) override;

    bool isOpen() const;
    /// The departure to a row of the travel table, counted from 1.
    void changeScene(int index);

protected:
    virtual void loadShadow();
    virtual void loadBtnTb();
    /// Whether a role whose foot is at `pos` of the car is meant to board.
    virtual bool judgeCondition(const Movable& node, Point pos) const = 0;
    virtual void clickFeedback();
    /// Shuts the door and takes the world out of the child's hands.
    virtual void changeSceneBefore();

    std::string _prePath = "common/cablecar/";
    std::string _btnPath;  ///< The folder of its buttons' faces.
    /// Where the buttons sit in the frame's picture, in the car's space.
    Point _firstBtnAt{436, 228.7};
    Point _btnStep{0, -62};
    Ref<Sprite> _before;
    Ref<Sprite> _after;
    Ref<Sprite> _shadow;
    Ref<S_base_cable_car_door> _door;
    std::vector<Point> _seatPosTb;

private:
    void updateSeatStatus();
    /// Takes the free seat nearest to x, if there is one.
    std::optional<Point> getSeat(double x);
    void seat(Role& role, Point place, bool quiet);
    void changeParentToClip(Movable& node);
    void feedBackAct();
    void slideAway(const Value& config);
    void travel(const Value& config);
    /// Moves the riders' records to the destination and answers their ids.
    Value recordRoleData(int sceneId);

    Ref<Node> _clip;
    std::vector<bool> _seatTaken;

    bool _isLeaving = false;
};

}  // namespace daytrip
