#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

/// A height board. A role dropped at it stands before it, and the marker slides to the top of its
/// head and stays there (`posY`). Pictures under `_prePath`: board and btn (the marker).
class S_base_measurement : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_base_measurement";

    explicit S_base_measurement(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
    /// Whether a role whose foot is at `pos` of the board, with this box, is meant to stand here.
    virtual bool judgeCondition(Point pos, const Rect& nodeRect) const;

protected:
    struct Settings {
        double minY = 30;
        double maxY = 270;
        double btnPx = 25.7;
    };

    std::string _prePath;
    Settings _configTb;
    double _minY = _configTb.minY;
    double _maxY = _configTb.maxY;
    double _posY;

private:
    Ref<Sprite> _btn;
};

}  // namespace daytrip
