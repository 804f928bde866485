// The roller coaster: moving along the track, by itself or under a finger.

#include "host/Kit.h"
#include "packs/market_parkadven/node/coaster/LightBlock.h"
#include "packs/market_parkadven/node/coaster/PathConfig.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster_seat.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster_windmill.h"

namespace daytrip::parkadven {
namespace {

// A car's depth against the tunnel's pictures.
constexpr double kBehindAll = 888;
constexpr double kBeforePillar = 1000;
constexpr double kBeforeAll = 1051;

// Neighbouring lamps are 55 rows of half a unit apart, 27.5 along the track, so a car is in reach
// of one at most.
constexpr double kBlockReach = 10;
constexpr double kWindmillReach = 30;
constexpr double kWindPerSpeed = 30;

constexpr double kRowsPerUnit = 1.5;
// In rows a second.
constexpr double kSlowestFling = 20;
constexpr double kFastestFling = 1000;

/// Past either end of the lap it starts exactly at the other.
double wrapped(double variation) {
    // The overshoot is dropped: 5392.3 becomes 1, not 2.3. Results stay within 1 to kLapRows,
    // which keeps the row lookups valid.
    if (variation > kLapRows) {
        return 1;
    }
    return variation < 1 ? kLapRows : variation;
}

/// How far `point` lies ahead of `from`, in the direction of `toward`.
double getCarOffset(Point point, Point from, Point toward) {
    const Point move = point - from;
    const Point track = toward - from;
    const double dot = move.x * track.x + move.y * track.y;
    // The length of the move's projection on the track: (3, 4) along (0.5, 0) gives 1.5 / 0.5 = 3.
    // A zero dot also covers two equal track points, whose distance would be a zero divisor.
    return dot == 0 ? 0 : dot / track.length();
}

}  // namespace

// Blends the positions of the two rows around a fractional variation, so 10.25 is a quarter of the
// way from row 10 to row 11. The angle is not blended but taken from the row already reached.
PathRow S_roller_coaster::getPathPos(int startIndex, double variation) {
    const int rows = static_cast<int>(variation);
    const PathRow& last = pathRowAt(startIndex, rows);
    const PathRow& next = pathRowAt(startIndex, rows + 1);
    return {last.pos + (next.pos - last.pos) * (variation - rows), last.angle};
}

void S_roller_coaster::openUpdate() {
    if (!std::exchange(_openUpdate, true)) {
        // The elapsed time is ignored, so speeds count in rows per update, not per second.
        onUpdate([this](double) { updateEvent(); });
    }
}

void S_roller_coaster::closeUpdate() {
    if (std::exchange(_openUpdate, false)) {
        stopUpdate();
    }
}

void S_roller_coaster::updateEvent() {
    carMoveEvent(_speed);
    carWheelEvent(_speed);
    blockMoveEvent();
}

void S_roller_coaster::carMoveEvent(double speed) {
    _carVariation = wrapped(_carVariation + speed);
    for (const auto& car : _carTb) {
        const PathRow place = getPathPos(car->_index, _carVariation);
        car->p(place.pos).rotate(place.angle);
        // Must be set before the depth and lamp checks below, which read it.
        car->_nowPos = place.pos;
        judgeCarZorder(*car);
        judgeBlockOpen(*car, speed > 0 ? 1 : -1);
        judgeWindmillOpen(place.pos, speed);
        car->updateNodeData();
    }
}

void S_roller_coaster::carWheelEvent(double speed) {
    for (const auto& car : _carTb) {
        car->wheelMoveEvent(speed);
    }
}

void S_roller_coaster::blockMoveEvent() {
    if (_blockSpeed == 0) {
        return;
    }
    _blockVariation = wrapped(_blockVariation + _blockSpeed);
    for (int number = 1; number <= LightBlock::kCount; ++number) {
        block(number).placeAt(getPathPos(number, _blockVariation));
    }
}

// On the climb and on the first drop a car keeps the depth that it has.
void S_roller_coaster::judgeCarZorder(S_roller_coaster_seat& car) {
    const auto [x, y] = car._nowPos;
    if (y > 430) {
        car.z(x < 550 ? kBeforeAll : kBehindAll);
    } else if ((x > 1000 && y > 150) || (x < 550 && y < 150)) {
        car.z(kBehindAll);
    } else if ((x > 1000 && y < 150) || y < 65) {
        // This takes the right-hand end below 150 and the lower straight from x 550 on; the
        // straight's left part has already gone to the case above.
        car.z(kBeforePillar);
    }
}

void S_roller_coaster::judgeBlockOpen(const S_roller_coaster_seat& car, int dir) {
    // While the chain scrolls, all lamps are lit together, and passing cars leave them alone.
    if (_blockScrollAct) {
        return;
    }
    int& lastLit = _carOpenClockTb.at(car._tag - 1);
    for (int ahead = 0; ahead < LightBlock::kCount; ++ahead) {
        // The search runs forward from the last lamp and round the end: from 97, two ahead is (96
        // + 2) % 98 + 1 = 1. As it covers the whole chain, it also finds a lamp that lies behind.
        const int reached = (lastLit - 1 + ahead) % LightBlock::kCount + 1;
        if (!block(reached)._isOpen &&
            PT::distance(block(reached)._nowPos, car._nowPos) < kBlockReach) {
            // Also those that a long move has jumped over.
            for (int number = lastLit; (reached - number) * dir >= 0; number += dir) {
                // A move from 10 to 13 lights 10, 11, 12 and 13; with `dir` at -1 the numbers
                // count down instead.
                block(number).blockOpenLamp();
            }
            lastLit = reached;
            return;
        }
    }
}

void S_roller_coaster::judgeWindmillOpen(Point point, double speed) {
    for (const auto& windmill : _windmillTb) {
        if (windmill && PT::distance(windmill->point(), point) < kWindmillReach) {
            windmill->rotateAction(speed * kWindPerSpeed);
        }
    }
}

void S_roller_coaster::touchBeganEvent() {
    changeTouchTb();
    _dragRecord.clear();
    if (_isResetSpeed) {
        // Stopping the ramp means that its end callback will not run, so resetSpeedOver is called
        // by hand. That closes the update, without which touchMoveEvent would ignore the finger.
        stopChangeSpeedUpdate();
        showSpeedLines(0);
        resetSpeedOver();
    }
}

void S_roller_coaster::touchMoveEvent(Point offsetP, const S_roller_coaster_seat* car,
                                      double durationTime) {
    // A finger cannot shift the cars while the update drives them.
    if (_openUpdate) {
        return;
    }
    const S_roller_coaster_seat& held = car ? *car : *_carTb.front();
    const Point next = pathRowAt(held._index, static_cast<int>(_carVariation) + 1).pos;
    // Just the part of the finger's move that lies along the track counts. Ten units along it
    // become 15 rows, which is 7.5 units of travel.
    const double offset = kRowsPerUnit * getCarOffset(held._nowPos + offsetP, held._nowPos, next);
    _dragRecord.add(durationTime, offset);
    carMoveEvent(offset);
    carWheelEvent(offset);
}

void S_roller_coaster::touchEndEvent() {
    saveState();
    const double rows = _dragRecord.totalOffset();
    if (_openUpdate || rows == 0) {
        return;
    }
    const double seconds = _dragRecord.totalSeconds();
    // A drag with no measured time counts as the fastest fling, which avoids a division by zero.
    const double perSecond =
        seconds > 0 ? std::min(std::abs(rows) / seconds, kFastestFling) : kFastestFling;
    if (perSecond >= kSlowestFling) {
        // A fling of 300 rows a second starts at 10 rows an update and runs out in 10 / 30, a
        // third of a second. The sign of the drag gives the direction.
        const double speed = perSecond / 30;
        resetSpeed(speed / 30, std::copysign(speed, rows));
    }
}

}  // namespace daytrip::parkadven
