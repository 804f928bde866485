/*
 * Loads one of two columns by tag, and nothing for another tag; the tall one has its box set by
 * hand, apart from its picture.
 */
#include "packs/market_liner/node/bar/S_cloumn.h"

#include "host/Kit.h"

namespace daytrip::liner {

S_cloumn::S_cloumn(const Params& params) : StaticNode(params) {
    _categoryName = "s_cloumn";
}

void S_cloumn::loadOther() {
    if (_tag == 1) {
        loadOther1();
    } else if (_tag == 2) {
        loadOther2();
    }
}

void S_cloumn::loadOther1() {
    display("liner/1/static/column/1.png");
}

void S_cloumn::loadOther2() {
    contentSize({120, 600});
    D::img("liner/1/static/column/2.png").to(*this).p(75, 296);
}

}  // namespace daytrip::liner
