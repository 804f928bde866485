#pragma once

#include "packs/market_mermaidpark/node/draw/DrawPen.h"

namespace daytrip::mermaidpark {

/// The sponge under the sheet. It wipes the sheet white, and slides home when it is let go.
class DrawEarser final : public DrawPen {
public:
    DrawEarser(Draw& drawBoard, Point home);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Point _home;
};

}  // namespace daytrip::mermaidpark
