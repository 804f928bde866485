/*
 * Measures a role dropped on the board: it is stood in place, and the marker slides to the top of
 * its head. The height is saved, so the marker is found there on the next visit.
 */
#include "host/base/S_base_measurement.h"

#include "host/Kit.h"

namespace daytrip {
namespace {
constexpr double kSideReach = 30;
constexpr double kLowReach = 50;
constexpr double kSlideSeconds = 0.5;
}  // namespace

S_base_measurement::S_base_measurement(const Params& params)
    : StaticNode(params),
      _prePath(_tag == 2 ? "common/measurement/2/" : "common/measurement/1/"),
      _posY(params["posY"].number(_minY)) {
    _categoryName = "s_base_measurement";
    _canPlaceRole = true;
}

void S_base_measurement::loadOther() {
    display(_prePath + "board.png");
    _posY = Tool::limit(_posY, _minY, _maxY);
    _btn = D::img(_prePath + "btn.png").to(*this, 1).p(_configTb.btnPx, _posY);
}

bool S_base_measurement::judgeCondition(Point pos, const Rect&) const {
    // There is no upper limit: a role let go high above the board is still taken.
    return pos.x >= -kSideReach && pos.x <= cw() + kSideReach && pos.y >= -kLowReach;
}

bool S_base_measurement::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    // One role at a time; a second is refused while the first stands here.
    if (!node.isRole() || !heldRoles().empty() || !judgeCondition(dropPoint(box), box)) {
        return false;
    }
    node.standOn(*this, {.pos = {cw() / 2 + 12, 4}});
    // Read after `standOn`, when the box is that of the role standing on the board.
    _posY = Tool::limit(node.getBoundingBox().top(), _minY, _maxY);
    saveParam("posY", _posY);
    _btn->stopAllActions().line({
        easing(Ease::BackOut, moveTo(kSlideSeconds, {_configTb.btnPx, _posY})),
        fn([] { soundEffect::playEffectsfx(sfx::kBell); }),
    });
    return true;
}

}  // namespace daytrip
