#include "ButtonFinder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace daytrip {
namespace {
using Pixel = std::array<std::uint8_t, 4>;

// A button's size, as the half of its width or height: from half to one and a half times the
// house button's.
constexpr double kSmallestButton = 15;
constexpr double kLargestButton = 60;
/// A disc that lies on a floor is drawn flattened, and still looks like one.
constexpr double kFlattest = 2.2;
/// How far a pixel may stray from the colour of the patch that it belongs to.
constexpr int kSameColour = 24;
/// A disc is light when every channel is at least this.
constexpr int kLight = 170;
/// The most lightness of the ink of outlines.
constexpr double kInk = 110;
/// How far, in one channel at least, a symbol's colour lies from its disc's.
constexpr int kUnlike = 80;
constexpr int kRimSteps = 72;
/// The fewest pixels of a feature, such as an eye, that a disc holds apart from its symbol.
constexpr int kFeature = 6;
constexpr Pixel kWhitePixel = {255, 255, 255, 255};

bool isNear(const Pixel& pixel, const Pixel& colour) {
    return pixel[3] == 255 && std::abs(pixel[0] - colour[0]) <= kSameColour &&
           std::abs(pixel[1] - colour[1]) <= kSameColour &&
           std::abs(pixel[2] - colour[2]) <= kSameColour;
}

double lightness(const Pixel& pixel) {
    return 0.3 * pixel[0] + 0.59 * pixel[1] + 0.11 * pixel[2];
}

bool isUnlike(const Pixel& one, const Pixel& other) {
    return std::abs(one[0] - other[0]) >= kUnlike || std::abs(one[1] - other[1]) >= kUnlike ||
           std::abs(one[2] - other[2]) >= kUnlike;
}

/// The colour that most of the pixels have, and how many have it; none when there are no pixels.
std::optional<std::pair<Pixel, std::ptrdiff_t>> commonest(std::vector<Pixel> pixels) {
    std::ranges::sort(pixels);
    std::optional<std::pair<Pixel, std::ptrdiff_t>> found;
    for (auto run = pixels.begin(); run != pixels.end();) {
        const auto end = std::find_if(run, pixels.end(), [&](const Pixel& p) { return p != *run; });
        if (!found || end - run > found->second) {
            found = {*run, end - run};
        }
        run = end;
    }
    return found;
}

/// How far the pixel lies on the way from one colour to another, from 0 to 1, as on the soft
/// edge between them; none when it is of another colour.
std::optional<double> between(const Pixel& pixel, const Pixel& from, const Pixel& to) {
    if (pixel[3] < 255) {
        return {};
    }
    double low = 1;
    double high = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const double room = to[channel] - from[channel];
        // A channel that hardly changes on the way tells nothing, as long as it stays there.
        if (std::abs(room) < 40) {
            if (pixel[channel] < std::min(from[channel], to[channel]) - kSameColour ||
                pixel[channel] > std::max(from[channel], to[channel]) + kSameColour) {
                return {};
            }
            continue;
        }
        const double share = (pixel[channel] - from[channel]) / room;
        low = std::min(low, share);
        high = std::max(high, share);
    }
    if (high < low) {
        return 0.0;
    }
    if (low < -0.15 || high > 1.15 || high - low > 0.25) {
        return {};
    }
    return std::clamp((low + high) / 2, 0.0, 1.0);
}

/// Visits the pixels joined side by side to the start through those that `enters` lets in;
/// `enters` marks what it lets in, and lets no pixel in twice.
template <typename Enters, typename Visit>
void flood(int width, int height, int start, Enters enters, Visit visit) {
    if (!enters(start)) {
        return;
    }
    std::vector<int> open{start};
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        const int x = at % width;
        const int y = at / width;
        visit(x, y);
        for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            if (nx >= 0 && ny >= 0 && nx < width && ny < height && enters(ny * width + nx)) {
                open.push_back(ny * width + nx);
            }
        }
    }
}

/// What lies in a patch's disc and around it.
struct Census {
    int inside = 0;
    int own = 0;
    /// Of the patch's colour, its symbol's, their outlines' or in between.
    int plain = 0;
    /// Of the symbol's colour itself, not on its soft edge.
    int solid = 0;
    /// Of the symbol and not of the outlines' ink.
    int body = 0;
    /// Of the patch, but outside its disc.
    int strays = 0;
    /// How much of the symbol the plain pixels are, added up, and weighted by where they lie.
    double symbol = 0;
    double x = 0;
    double y = 0;
    /// For each whole distance from the middle: the count, the symbol and its squares.
    std::vector<std::array<double, 3>> rings;

    /// How much of the symbol changes around the middle rather than away from it: none for a
    /// dot or a ring.
    double aroundTheMiddle() const {
        double around = 0;
        double count = 0;
        double sum = 0;
        double squares = 0;
        for (const auto& [n, s, ss] : rings) {
            around += n > 0 ? ss - s * s / n : 0;
            count += n;
            sum += s;
            squares += ss;
        }
        return around / (squares - sum * sum / count);
    }
};

}  // namespace

/// A stretch of pixels of one colour, joined side by side, and the ellipse in its frame.
struct ButtonFinder::Patch {
    int label;
    Pixel colour;
    int left, top, right, bottom;

    double rx() const { return (right - left + 1) / 2.0; }
    double ry() const { return (bottom - top + 1) / 2.0; }
    double radius() const { return std::min(rx(), ry()); }
    /// From the middle, in pixels of the smaller radius.
    double distance(int x, int y) const {
        return radius() * std::hypot((x + 0.5 - left) / rx() - 1, (y + 0.5 - top) / ry() - 1);
    }
    /// Inside the ellipse, clear of its soft edge.
    bool holds(int x, int y) const { return distance(x, y) < radius() - 2; }
};

/// What a disc is drawn in, and so what its symbol is made of.
struct ButtonFinder::Palette {
    Pixel colour;
    /// Of the outlines, if there are any.
    std::optional<Pixel> ink;
    /// A light disc holds its symbol in colours of any kind, like the house button; any other, in
    /// one colour clearly unlike its own.
    bool light;
    /// The colour of the symbol on a disc that is not light; white on one that is.
    Pixel symbol = kWhitePixel;

    /// How much of the pixel is ink, on the soft edge of an outline against the disc or the symbol.
    std::optional<double> inkIn(const Pixel& pixel) const {
        if (!ink) {
            return {};
        }
        const auto onColour = between(pixel, colour, *ink);
        const auto onSymbol = between(pixel, symbol, *ink);
        if (!onColour && !onSymbol) {
            return {};
        }
        return std::max(onColour.value_or(0), onSymbol.value_or(0));
    }

    /// How much of the symbol the pixel is, from 0 to 1, as on its soft edge; none when it is of
    /// neither the disc, the symbol nor their outlines.
    std::optional<double> symbolIn(const Pixel& pixel) const {
        if (light) {
            return isNear(pixel, colour) ? 0.0 : 1.0;
        }
        if (const auto share = between(pixel, colour, symbol)) {
            return share;
        }
        return inkIn(pixel) ? std::optional(0.0) : std::nullopt;
    }

    /// Of the symbol's own colour, not on its soft edge.
    bool solid(const Pixel& pixel) const {
        return light ? !isNear(pixel, colour) : isNear(pixel, symbol);
    }
};

ButtonFinder::ButtonFinder(const Png& png)
    : _png(png),
      _width(static_cast<int>(png.image.width)),
      _height(static_cast<int>(png.image.height)),
      _labels(png.pixels.size(), -1) {}

std::vector<std::pair<int, int>> ButtonFinder::buttons() {
    std::vector<std::pair<int, int>> found;
    for (int start = 0; start < static_cast<int>(_labels.size()); ++start) {
        const Pixel& colour = _png.pixels[start];
        if (_labels[start] < 0 && colour[3] == 255 && isFlat(start)) {
            const Patch patch = fill(start);
            if (looksLikeAButton(patch)) {
                found.emplace_back((patch.left + patch.right) / 2, (patch.top + patch.bottom) / 2);
            }
        }
    }
    return found;
}

/// A pixel of the same colour as those beside it, and so not on a soft edge, starts a patch.
bool ButtonFinder::isFlat(int at) const {
    const int x = at % _width;
    const int y = at / _width;
    if (x == 0 || y == 0 || x + 1 == _width || y + 1 == _height) {
        return false;
    }
    const auto& pixels = _png.pixels;
    return std::ranges::all_of(std::array{at - 1, at + 1, at - _width, at + _width},
                               [&](int other) { return pixels[other] == pixels[at]; });
}

ButtonFinder::Patch ButtonFinder::fill(int start) {
    Patch patch{start, _png.pixels[start], _width, _height, -1, -1};
    const auto enters = [&](int at) {
        if (_labels[at] >= 0 || !isNear(_png.pixels[at], patch.colour)) {
            return false;
        }
        _labels[at] = start;
        return true;
    };
    flood(_width, _height, start, enters, [&](int x, int y) {
        patch.left = std::min(patch.left, x);
        patch.right = std::max(patch.right, x);
        patch.top = std::min(patch.top, y);
        patch.bottom = std::max(patch.bottom, y);
    });
    return patch;
}

bool ButtonFinder::isIn(const Patch& patch, int x, int y) const {
    return _labels[y * _width + x] == patch.label;
}

/// Of the pixels in the disc that are not of its colour, the commonest dark one is the ink of the
/// outlines there, and the commonest other one the symbol's colour, unless there is hardly any
/// other: then the dark one is a symbol without outlines. None for a disc of colour whose symbol
/// would be too like it to be seen.
std::optional<ButtonFinder::Palette> ButtonFinder::paletteOf(const Patch& patch) const {
    const Pixel& colour = patch.colour;
    Palette palette{colour, {}, std::min({colour[0], colour[1], colour[2]}) >= kLight};
    std::vector<Pixel> dark;
    std::vector<Pixel> others;
    for (int y = patch.top; y <= patch.bottom; ++y) {
        for (int x = patch.left; x <= patch.right; ++x) {
            const Pixel& pixel = _png.at(x, y);
            if (patch.holds(x, y) && pixel[3] == 255 && !isNear(pixel, colour)) {
                (lightness(pixel) <= kInk ? dark : others).push_back(pixel);
            }
        }
    }
    const auto ink = commonest(std::move(dark));
    if (ink) {
        palette.ink = ink->first;
    }
    if (palette.light) {
        return palette;
    }
    if (ink) {
        std::erase_if(others, [&](const Pixel& pixel) { return isNear(pixel, ink->first); });
    }
    auto symbol = commonest(std::move(others));
    if (ink && (!symbol || symbol->second < ink->second / 4)) {
        symbol = ink;
        palette.ink.reset();
    }
    if (!symbol || !isUnlike(symbol->first, colour)) {
        return {};
    }
    palette.symbol = symbol->first;
    return palette;
}

bool ButtonFinder::looksLikeAButton(const Patch& patch) const {
    const double radius = patch.radius();
    const double longest = std::max(patch.rx(), patch.ry());
    if (radius < kSmallestButton || longest > kLargestButton || longest > kFlattest * radius + 1) {
        return false;
    }
    int rim = 0;
    for (int step = 0; step < kRimSteps; ++step) {
        const double angle = 2 * std::numbers::pi * step / kRimSteps;
        const double x = patch.left + patch.rx() + (patch.rx() - 1.5) * std::cos(angle);
        const double y = patch.top + patch.ry() + (patch.ry() - 1.5) * std::sin(angle);
        rim += isIn(patch, static_cast<int>(x), static_cast<int>(y)) ? 1 : 0;
    }
    // Round all the way, with no scallops, petals or corners.
    if (rim <= 0.85 * kRimSteps) {
        return false;
    }
    const auto found = paletteOf(patch);
    if (!found) {
        return false;
    }
    const Palette& palette = *found;
    Census census{.rings =
                      std::vector<std::array<double, 3>>(static_cast<std::size_t>(radius) + 1)};
    for (int y = patch.top; y <= patch.bottom; ++y) {
        for (int x = patch.left; x <= patch.right; ++x) {
            const double distance = patch.distance(x, y);
            if (distance > radius + 1.5) {
                census.strays += isIn(patch, x, y) ? 1 : 0;
            }
            if (!patch.holds(x, y)) {
                continue;
            }
            const Pixel& pixel = _png.at(x, y);
            ++census.inside;
            census.own += isIn(patch, x, y) ? 1 : 0;
            if (palette.solid(pixel)) {
                ++census.solid;
                census.body += palette.inkIn(pixel).value_or(0) < 0.5 ? 1 : 0;
            }
            if (const auto share = palette.symbolIn(pixel)) {
                ++census.plain;
                census.symbol += *share;
                census.x += *share * (x + 0.5 - patch.left - patch.rx());
                census.y += *share * (y + 0.5 - patch.top - patch.ry());
                auto& [count, sum, squares] = census.rings[static_cast<std::size_t>(distance)];
                count += 1;
                sum += *share;
                squares += *share * *share;
            }
        }
    }
    const int inside = census.inside;
    const double symbolSize = census.symbol;
    // A symbol in colour may fill more of its light disc before it is a ring around a window.
    if (symbolSize < 0.05 * inside || symbolSize > (palette.light ? 0.75 : 0.5) * inside) {
        return false;
    }
    // Nothing of its colour outside; of its one colour but for a symbol and its outlines (any
    // colour on a light disc is of its symbol), the symbol solid rather than a glow and not only
    // ink; the symbol in one piece around the middle, not a dot or a ring, and nothing else there.
    return census.strays < 0.02 * inside && census.own > 0.2 * inside &&
           (palette.light || census.plain > 0.92 * inside) && census.solid > 0.6 * symbolSize &&
           census.body > 0.2 * census.solid &&
           std::hypot(census.x, census.y) < 0.3 * radius * symbolSize &&
           census.aroundTheMiddle() > 0.08 && largestPiece(patch, palette) > 0.8 * census.solid &&
           !hasFeatures(patch, palette);
}

/// Visits each piece of the pixels in the patch's disc that `admits`, joined side by side: each of
/// its pixels, and then its end.
template <typename Admits, typename Visit, typename End>
void ButtonFinder::eachPiece(const Patch& patch, Admits admits, Visit visit, End end) const {
    const int width = patch.right - patch.left + 1;
    std::vector<bool> seen(static_cast<std::size_t>(width) * (patch.bottom - patch.top + 1));
    const auto enters = [&](int at) {
        const int x = at % _width;
        const int y = at / _width;
        if (!patch.holds(x, y) || !admits(x, y)) {
            return false;
        }
        const auto inFrame = static_cast<std::size_t>((y - patch.top) * width + x - patch.left);
        if (seen[inFrame]) {
            return false;
        }
        seen[inFrame] = true;
        return true;
    };
    for (int y = patch.top; y <= patch.bottom; ++y) {
        for (int x = patch.left; x <= patch.right; ++x) {
            bool any = false;
            flood(_width, _height, y * _width + x, enters, [&](int px, int py) {
                any = true;
                visit(px, py);
            });
            if (any) {
                end();
            }
        }
    }
}

/// Whether the disc holds something apart from its symbol, as a face holds its eyes: a piece of
/// what is of neither the disc nor the symbol that is not an outline or soft edge between the
/// two, nor the disc's own outline where it reaches in.
bool ButtonFinder::hasFeatures(const Patch& patch, const Palette& palette) const {
    int size = 0;
    bool disc = false;
    bool symbol = false;
    bool rim = false;
    bool found = false;
    eachPiece(
        patch, [&](int x, int y) { return !isIn(patch, x, y) && !palette.solid(_png.at(x, y)); },
        [&](int x, int y) {
            ++size;
            for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                if (!patch.holds(nx, ny)) {
                    rim = true;
                } else if (isIn(patch, nx, ny)) {
                    disc = true;
                } else if (palette.solid(_png.at(nx, ny))) {
                    symbol = true;
                }
            }
        },
        [&] {
            found = found || (size >= kFeature && !rim && !(disc && symbol));
            size = 0;
            disc = symbol = rim = false;
        });
    return found;
}

/// The most pixels of the symbol's own colour in one piece of the symbol with its outlines: of
/// the pixels in the patch's disc that are not of the patch, joined side by side.
int ButtonFinder::largestPiece(const Patch& patch, const Palette& palette) const {
    int largest = 0;
    int solids = 0;
    eachPiece(
        patch, [&](int x, int y) { return !isIn(patch, x, y); },
        [&](int x, int y) { solids += palette.solid(_png.at(x, y)) ? 1 : 0; },
        [&] { largest = std::max(largest, std::exchange(solids, 0)); });
    return largest;
}

}  // namespace daytrip
