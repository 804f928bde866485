/*
 * Sets a small jet on the nozzle and hands it the nozzle's own index, so the two share one number.
 * The nozzle itself takes neither touches nor drops, and keeps a reference to the jet in
 * _waterColumn.
 */
#include "packs/market_parkcomplex/node/fountain/S_fountain_outlet.h"

#include "host/Kit.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain_column.h"

namespace daytrip::parkcomplex {

S_fountain_outlet::S_fountain_outlet(const Params& params)
    : StaticNode(params), _index(params["index"].integer(1)) {
    _categoryName = "s_fountain_platform";
    _imgName = "parkcomplex/static/fountain/outlet.png";
    _ignoreTouch = true;
    _ignoreDetect = true;
}

void S_fountain_outlet::loadOther() {
    _waterColumn = MivoTool::build<S_fountain_column>(*this, {{"position", Point{16.9, 16.1}},
                                                              {"z", 100},
                                                              {"tag", S_fountain_column::kSmall},
                                                              {"index", _index}});
}

}  // namespace daytrip::parkcomplex
