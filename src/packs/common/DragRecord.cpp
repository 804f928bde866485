/*
 * Keeps a sliding window of moves, whose summed offset over summed seconds is the recent speed;
 * with no moves both sums are 0, so check the time before dividing.
 */
#include "packs/common/DragRecord.h"

#include <numeric>

namespace daytrip {
namespace {

constexpr std::size_t kMoves = 8;

}  // namespace

void DragRecord::add(double seconds, double offset) {
    _moves.push_back({seconds, offset});
    // The ninth move pushes out the first.
    if (_moves.size() > kMoves) {
        _moves.pop_front();
    }
}

double DragRecord::totalSeconds() const {
    return std::accumulate(_moves.begin(), _moves.end(), 0.0,
                           [](double sum, Move move) { return sum + move.seconds; });
}

double DragRecord::totalOffset() const {
    return std::accumulate(_moves.begin(), _moves.end(), 0.0,
                           [](double sum, Move move) { return sum + move.offset; });
}

}  // namespace daytrip
