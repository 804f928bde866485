/*
 * Turns touches into calls on the parent sink and mirrors the result in _status. The sink's
 * _isOpen decides whether a touch opens or closes. loadOther registers the tap with the sink,
 * which S_bathswitch and the tub's cleanPet rely on.
 */
#include "packs/market_liner/node/bathroom/S_tap.h"

#include "host/Kit.h"
#include "host/base/S_baseSink.h"

namespace daytrip::liner {

S_tap::S_tap(const Params& params) : StaticNode(params) {
    _categoryName = "s_tap";
    _imgName = params["imgName"].text("liner/2/static/sink/1_1.png");
    _ignoreDetect = true;
    _status = params["status"].integerIn(Closed, Open, Closed);
}

void S_tap::loadOther() {
    _sink = getParent()->as<S_baseSink>();
    _sink->_tap = this;
}

void S_tap::initData() {
    if (_status == Open) {
        _sink->loadWave(0.5);
    }
}

void S_tap::onTouchBegan2(const Touch&) {
    touchEvent();
}

void S_tap::touchEvent() {
    if (_isTouch) {
        return;
    }
    _isTouch = true;
    line({scaleBy(0.1, 1.1, 0.9), scaleTo(0.1, _size), fn([this] { _isTouch = false; })});
    tapOpenEvnet();
}

void S_tap::tapOpenEvnet() {
    _sink->_isOpen ? _sink->stopWater() : _sink->waterFlowsOut();
    // Read back from the sink, not flipped, because a stopWater call may leave the water running.
    _status = _sink->_isOpen ? Open : Closed;
}

}  // namespace daytrip::liner
