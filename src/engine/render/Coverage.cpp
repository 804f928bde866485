/*
 * Finds out which parts of a bitmap need drawing and which of those can do without blending. The
 * visible bounds come first; a large picture is then cut into cells, whose runs of like fill are
 * joined sideways and then downwards into few blocks. Bounds and cell tests look one pixel further
 * out, because filtering mixes in the neighbours.
 */
#include "engine/render/Coverage.h"

#include <algorithm>

namespace daytrip {

namespace {
// Smaller cells would follow the outline more closely, but make more blocks to draw.
constexpr int kCell = 32;
/// Cutting up a picture smaller than this costs more than it saves.
constexpr int kSmallestCutArea = 160 * 160;

enum class Fill { Clear, Blended, Opaque };

PixelBox grown(const PixelBox& box, const Bitmap& bitmap) {
    return PixelBox{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1}.within(bitmap.box());
}

PixelBox visibleBounds(const Bitmap& bitmap) {
    PixelBox bounds;
    for (int y = 0; y < bitmap.height(); ++y) {
        const Pixel* row = bitmap.row(y);
        int left = 0;
        int right = bitmap.width();
        // A row is read from both ends inwards, up to its first visible pixels. A transparent row
        // ends with left equal to right, an empty box that united() ignores.
        while (left < right && row[left].a == 0) {
            ++left;
        }
        while (left < right && row[right - 1].a == 0) {
            --right;
        }
        bounds = bounds.united({left, y, right, y + 1});
    }
    return bounds.empty() ? PixelBox{} : grown(bounds, bitmap);
}

Fill fillOf(const Bitmap& bitmap, const PixelBox& cell) {
    const PixelBox seen = grown(cell, bitmap);
    unsigned any = 0;
    unsigned all = 255;
    for (int y = seen.top; y < seen.bottom; ++y) {
        const Pixel* row = bitmap.row(y);
        for (int x = seen.left; x < seen.right; ++x) {
            // OR stays 0 only if every alpha is 0, and AND stays 255 only if every alpha is 255.
            // Alphas 0 and 255 together give 255 and 0, hence blended, and the scan can stop at
            // that row.
            any |= row[x].a;
            all &= row[x].a;
        }
        if (any != 0 && all != 255) {
            return Fill::Blended;
        }
    }
    return any == 0 ? Fill::Clear : Fill::Opaque;
}

/// Adds a run of cells, as part of the block right above it when that is as wide.
void addRun(Coverage& coverage, const PixelBox& run, Fill fill) {
    // This also drops the empty run that each row of cells starts with.
    if (fill == Fill::Clear) {
        return;
    }
    auto& blocks = fill == Fill::Opaque ? coverage.opaque : coverage.blended;
    // Counts just the new run, since the block above was counted when it was added.
    coverage.opaqueArea += fill == Fill::Opaque ? run.area() : 0;
    const auto above = std::ranges::find_if(blocks, [&](const PixelBox& block) {
        return block.bottom == run.top && block.left == run.left && block.right == run.right;
    });
    if (above == blocks.end()) {
        blocks.push_back(run);
    } else {
        above->bottom = run.bottom;
    }
}

void cutIntoBlocks(Coverage& coverage, const Bitmap& bitmap) {
    const PixelBox& bounds = coverage.bounds;
    for (int top = bounds.top; top < bounds.bottom; top += kCell) {
        PixelBox run;
        Fill runFill = Fill::Clear;
        for (int left = bounds.left; left < bounds.right; left += kCell) {
            // Cells at the far edges are cut short: bounds 100 wide give cells of 32, 32, 32 and
            // 4.
            const PixelBox cell = PixelBox{left, top, left + kCell, top + kCell}.within(bounds);
            const Fill fill = fillOf(bitmap, cell);
            if (fill != runFill) {
                addRun(coverage, run, runFill);
                run = {};
                runFill = fill;
            }
            run = run.united(cell);
        }
        // The last run of a row has no change of fill after it, so it is added here.
        addRun(coverage, run, runFill);
    }
}
}  // namespace

Coverage Coverage::of(const Bitmap& bitmap) {
    Coverage coverage;
    coverage.bounds = visibleBounds(bitmap);
    if (coverage.bounds.empty()) {
        return coverage;
    }
    if (coverage.bounds.area() < kSmallestCutArea) {
        addRun(coverage, coverage.bounds, fillOf(bitmap, coverage.bounds));
    } else {
        cutIntoBlocks(coverage, bitmap);
    }
    coverage.sameColumns = coverage.sameRows = true;
    for (int y = 0; y < bitmap.height() && (coverage.sameColumns || coverage.sameRows); ++y) {
        const Pixel* row = bitmap.row(y);
        const Pixel* end = row + bitmap.width();
        // Comparing a row with itself shifted by one pixel shows whether all its pixels are equal.
        // Rows are compared with the first one, and the loop ends once neither holds.
        coverage.sameColumns = coverage.sameColumns && std::equal(row + 1, end, row);
        coverage.sameRows = coverage.sameRows && std::equal(row, end, bitmap.row(0));
    }
    return coverage;
}

}  // namespace daytrip
