/*
 * Builds the coaster from its saved state, links it to the main layer and writes that state back.
 * Track pictures come first, then the numbered blocks, then the cars, because the first record of
 * which block each car stands on is found by comparing their positions. Blocks and cars get their
 * places from the path table through two separate advances. The same class serves as the arcade's
 * miniature, which has one car, files no touch cells and saves nothing.
 */
#include "packs/market_parkadven/node/coaster/S_roller_coaster.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/S_base_ctr.h"
#include "packs/market_parkadven/node/coaster/LightBlock.h"
#include "packs/market_parkadven/node/coaster/PathConfig.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster_seat.h"

namespace daytrip::parkadven {
namespace {

struct TrackPicture {
    std::string_view name;
    Point position;
    double z;
};
// The last number is the drawing order: blocks are added at 2 and cars at 888, so pieces at 0 and
// 1 start out behind both, and those at 999 and 1050 in front.
constexpr TrackPicture kPictures[] = {{"1", {364, 238.3}, 10},     {"1_1", {364, 238.3}, 1},
                                      {"2", {923, 251.2}, 10},     {"2_1", {923, 251.2}, 1},
                                      {"3", {525.9, 266}, 0},      {"3_1", {525.9, 266}, 1050},
                                      {"3_2", {812.5, 219.2}, 999}};
constexpr int kCarIndexes[] = {20, 78};
/// A car that is built this near a block stands on it.
constexpr double kOnBlock = 5;

}  // namespace

S_roller_coaster::S_roller_coaster(const Params& params)
    : PoweredRide(params),
      _autoMove(params["autoMove"].flag()),
      _carVariation(params["carVariation"].numberIn(1, kLapRows, 1)),
      _blockVariation(params["blockVariation"].numberIn(1, kLapRows, 1)) {
    _categoryName = "s_roller_coaster";
    _ignoreDetect = true;
    _isOpen = params["isOpen"].flag();
    for (const Value& number : params["carOpenClockTb"].list()) {
        _carOpenClockTb.push_back(number.integerIn(1, LightBlock::kCount, 1));
    }
    // Entry 0 belongs to the car with tag 1, entry 1 to the car with tag 2.
    for (std::size_t i = 0; i < _roleSizeTb.size(); ++i) {
        _roleSizeTb[i] = params["roleSizeTb"][i].numberIn(0.1, 2, 1);
    }
}

void S_roller_coaster::loadOther() {
    contentSize({1100, 500});
    for (const TrackPicture& piece : kPictures) {
        D::img(fmt::format("parkadven/static/rollercoaster/{}.png", piece.name))
            .to(*this, piece.z)
            .p(piece.position);
    }
    _changeSpeedNode = U::loadNode().to(*this);
}

void S_roller_coaster::onRender() {
    // The miniature brings in no ride music.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    _autoMove ? StaticNode::onRender() : PoweredRide::onRender();
    // Blocks and cars are built before the layer learns of this coaster, so whoever reaches it
    // there, such as the joystick, finds its first car.
    loadMoveNode();
    (_autoMove ? mainLayer()._rollerCoasterGame : mainLayer()._rollerCoaster) = this;
}

void S_roller_coaster::loadMoveNode() {
    loadBlock();
    loadCarTb();
    // Only a coaster without a saved list works it out. Block numbers start at 1, so a car over
    // the block at position 11 of the list records 12.
    if (_carOpenClockTb.empty()) {
        for (const auto& car : _carTb) {
            const auto under = std::ranges::find_if(_blockTb, [&car](const auto& link) {
                return PT::distance(link->_nowPos, car->_position) < kOnBlock;
            });
            if (under != _blockTb.end()) {
                _carOpenClockTb.push_back(static_cast<int>(under - _blockTb.begin()) + 1);
            }
        }
    }
    // Leaves exactly one entry for each car, whatever the length of the saved list.
    _carOpenClockTb.resize(_carTb.size(), 1);
}

void S_roller_coaster::loadBlock() {
    for (int number = 1; number <= LightBlock::kCount; ++number) {
        LightBlock& link = make<LightBlock>(number);
        link.to(*this, 2);
        // The block's number is also its start index on the path, and one shared advance keeps the
        // blocks' spacing.
        link.placeAt(getPathPos(number, _blockVariation));
        _blockTb.emplace_back(link);
    }
}

void S_roller_coaster::loadCarTb() {
    for (int i = 0; i < (_autoMove ? 1 : 2); ++i) {
        const PathRow place = getPathPos(kCarIndexes[i], _carVariation);
        const Params params{{"position", place.pos},     {"z", 888},
                            {"index", kCarIndexes[i]},   {"tag", i + 1},
                            {"angle", place.angle},      {"nowPos", place.pos},
                            {"roleSize", _roleSizeTb[i]}};
        _carTb.emplace_back(MivoTool::build<S_roller_coaster_seat>(*this, params, *this));
        // The 888 given above is only a starting value; the order is judged once the car exists.
        judgeCarZorder(*_carTb.back());
    }
}

void S_roller_coaster::initData() {
    if (_autoMove) {
        return;
    }
    childInsertTouchTab(*this);
    for (const Ref<S_roller_coaster_seat>& car : _carTb) {
        insertTouchTab(*car);
    }
    // A ride that was saved while running starts again by itself.
    if (_isOpen) {
        resumeRide();
    }
}

void S_roller_coaster::changeTouchTb() {
    if (_autoMove) {
        return;
    }
    childInsertTouchTab(*this);
    for (const Ref<S_roller_coaster_seat>& car : _carTb) {
        childInsertTouchTab(*car);
    }
}

daytrip::S_base_ctr& S_roller_coaster::controller() const {
    // The control stand must have rendered by now, since that is when it enters itself in the
    // layer.
    return *mainLayer()._rollerCoasterCtr;
}

LightBlock& S_roller_coaster::block(int number) const {
    // Block 1 is at position 0; a number outside the list, 0 included, makes at() throw.
    return *_blockTb.at(number - 1);
}

void S_roller_coaster::setRoleSize(int tag, double size) {
    _roleSizeTb.at(tag - 1) = size;
    saveState();
}

void S_roller_coaster::saveState() {
    if (_autoMove) {
        return;
    }
    // These names must match the ones the constructor reads.
    saveParam("carVariation", _carVariation);
    saveParam("blockVariation", _blockVariation);
    saveParam("isOpen", _isOpen);
    saveParam("carOpenClockTb", Value::List(_carOpenClockTb.begin(), _carOpenClockTb.end()));
    saveParam("roleSizeTb", Value::List(_roleSizeTb.begin(), _roleSizeTb.end()));
}

void S_roller_coaster::onExitTransitionStart() {
    PoweredRide::onExitTransitionStart();
    // Keeps the place that cars and blocks have reached by the time the scene is left.
    saveState();
}

}  // namespace daytrip::parkadven
