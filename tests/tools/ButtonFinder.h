#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Png.h"

namespace daytrip {

/// Finds the look of a button in a picture: a disc of one colour and of a button's size that
/// holds a symbol in one piece, of one colour clearly unlike the disc's (white or any other), or
/// in colours of any kind on a light or white disc like the house button's, outlined or not. Round
/// things of other kinds do not have it: rings and dots, glows, spotted balls, scalloped cakes,
/// plain windows.
class ButtonFinder {
public:
    explicit ButtonFinder(const Png& png);

    /// The middle of each such disc, in pixels from the top left.
    std::vector<std::pair<int, int>> buttons();

private:
    struct Patch;
    struct Palette;

    bool isFlat(int at) const;
    Patch fill(int start);
    bool isIn(const Patch& patch, int x, int y) const;
    std::optional<Palette> paletteOf(const Patch& patch) const;
    bool looksLikeAButton(const Patch& patch) const;
    int largestPiece(const Patch& patch, const Palette& palette) const;
    bool hasFeatures(const Patch& patch, const Palette& palette) const;
    template <typename Admits, typename Visit, typename End>
    void eachPiece(const Patch& patch, Admits admits, Visit visit, End end) const;

    const Png& _png;
    const int _width;
    const int _height;
    /// The patch that each pixel belongs to, by the index of its first pixel; -1 for none.
    std::vector<int> _labels;
};

}  // namespace daytrip
