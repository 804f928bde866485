#pragma once

#include "host/item/DynamicNode.h"

namespace daytrip {

/// A loose thing that roles sit or stand on and are carried about with: a chair, a mat, a snow
/// tube, a board, a boat, a sleigh. A tap folds or unfolds an empty chair or mat.
class Seat final : public DynamicNode {
public:
    /// Of a chair or a mat. The hover board has its jets on while it is `Open`.
    enum Status { Folded = 1, Open = 2 };

    /// `kind` is the entry of `type` in "catalogue/seats.json".
    Seat(std::string_view type, const Value& kind, const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;
    void setNodeStatus(int status) override;

    int getRoleNum() const;
    /// It has been put on the water with a rider: a motor starts, and the rider enjoys the ride.
    void openAction();
    void surfboardAction(Role& role);
    void stopSurfboardAction(Role& role);

protected:
    void onLifted() override;
    void onTapped() override;

private:
    bool folds() const { return _kind["folds"].flag(); }
    std::string picture() const;
    std::optional<Point> freeSeatNear(double x) const;
    Point itemPoint(const Movable& item, double x) const;
    bool takeRole(Role& role, Point at);
    bool takeItem(Movable& item, Point at);
    void showJets(bool on);

    const Value& _kind;
    std::string _folder;
    Ref<Sprite> _jets;
};

}  // namespace daytrip
