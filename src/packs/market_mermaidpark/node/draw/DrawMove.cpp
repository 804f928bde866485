/*
 * Shows the same picture as the cell it was dragged from, looked up by bar and number.
 */
#include "packs/market_mermaidpark/node/draw/DrawMove.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/node/draw/DrawPopup.h"

namespace daytrip::mermaidpark {

DrawMove::DrawMove(int barId, int id) : _imagePath(DrawPopup::cellPicture(barId, id)) {
    display(_imagePath);
}

}  // namespace daytrip::mermaidpark
