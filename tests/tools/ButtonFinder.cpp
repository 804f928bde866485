#include "ButtonFinder.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
constexpr int kWhite = 232;
constexpr int kRimSteps = 72;

bool isWhite(const Pixel& pixel) {
    return pixel[3] == 255 && std::min({pixel[0], pixel[1], pixel[2]}) >= kWhite;
}

bool isNear(const Pixel& pixel, const Pixel& colour) {
    return pixel[3] == 255 && std::abs(pixel[0] - colour[0]) <= kSameColour &&
           std::abs(pixel[1] - colour[1]) <= kSameColour &&
           std::abs(pixel[2] - colour[2]) <= kSameColour;
}

/// How far the pixel lies from the colour towards white, from 0 to 1, as on the soft edge of a
/// white symbol; none when it is of another colour.
std::optional<double> towardsWhite(const Pixel& pixel, const Pixel& colour) {
    if (pixel[3] < 255) {
        return {};
    }
    double low = 1;
    double high = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const double room = 255 - colour[channel];
        // A channel that is nearly white already tells nothing, as long as it does not darken.
        if (room < 40) {
            if (pixel[channel] < colour[channel] - kSameColour) {
                return {};
            }
            continue;
        }
        const double share = (pixel[channel] - colour[channel]) / room;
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

/// What lies in a patch's disc and around it.
struct Census {
    int inside = 0;
    int own = 0;
    /// Of the patch's colour, white or in between.
    int plain = 0;
    int white = 0;
    /// Of the patch, but outside its disc.
    int strays = 0;
    /// How white the plain pixels are, added up, and weighted by where they lie.
    double whiteness = 0;
    double x = 0;
    double y = 0;
    /// For each whole distance from the middle: the count, the whiteness and its squares.
    std::vector<std::array<double, 3>> rings;

    /// How much of the whiteness changes around the middle rather than away from it: none for
    /// a dot or a ring.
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

ButtonFinder::ButtonFinder(const Png& png)
    : _png(png),
      _width(static_cast<int>(png.image.width)),
      _height(static_cast<int>(png.image.height)),
      _labels(png.pixels.size(), -1) {}

std::vector<std::pair<int, int>> ButtonFinder::buttons() {
    std::vector<std::pair<int, int>> found;
    for (int start = 0; start < static_cast<int>(_labels.size()); ++start) {
        const Pixel& colour = _png.pixels[start];
        if (_labels[start] < 0 && colour[3] == 255 && !isWhite(colour) && isFlat(start)) {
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
    _labels[start] = start;
    std::vector<int> open{start};
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        const int x = at % _width;
        const int y = at / _width;
        patch.left = std::min(patch.left, x);
        patch.right = std::max(patch.right, x);
        patch.top = std::min(patch.top, y);
        patch.bottom = std::max(patch.bottom, y);
        for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            const int next = ny * _width + nx;
            if (nx >= 0 && ny >= 0 && nx < _width && ny < _height && _labels[next] < 0 &&
                isNear(_png.pixels[next], patch.colour)) {
                _labels[next] = start;
                open.push_back(next);
            }
        }
    }
    return patch;
}

bool ButtonFinder::isIn(const Patch& patch, int x, int y) const {
    return _labels[y * _width + x] == patch.label;
}

bool ButtonFinder::looksLikeAButton(const Patch& patch) const {
    const double radius = patch.radius();
    const double longest = std::max(patch.rx(), patch.ry());
    if (radius < kSmallestButton || longest > kLargestButton || longest > kFlattest * radius + 1) {
        return false;
    }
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
            ++census.inside;
            census.own += isIn(patch, x, y) ? 1 : 0;
            census.white += isWhite(_png.at(x, y)) ? 1 : 0;
            if (const auto share = towardsWhite(_png.at(x, y), patch.colour)) {
                ++census.plain;
                census.whiteness += *share;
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
    const double whiteness = census.whiteness;
    if (whiteness < 0.05 * inside || whiteness > 0.5 * inside) {
        return false;
    }
    int rim = 0;
    for (int step = 0; step < kRimSteps; ++step) {
        const double angle = 2 * M_PI * step / kRimSteps;
        const double x = patch.left + patch.rx() + (patch.rx() - 1.5) * std::cos(angle);
        const double y = patch.top + patch.ry() + (patch.ry() - 1.5) * std::sin(angle);
        rim += isIn(patch, static_cast<int>(x), static_cast<int>(y)) ? 1 : 0;
    }
    // Round all the way, with no scallops, petals or corners, and nothing of its colour outside;
    // of its one colour but for a symbol in white rather than a glow; the symbol in one piece
    // around the middle, and not a dot or a ring.
    return rim > 0.85 * kRimSteps && census.strays < 0.02 * inside && census.own > 0.45 * inside &&
           census.plain > 0.92 * inside && census.white > 0.6 * whiteness &&
           std::hypot(census.x, census.y) < 0.3 * radius * whiteness &&
           census.aroundTheMiddle() > 0.06 && largestWhitePiece(patch) > 0.8 * census.white;
}

/// The most white pixels in the patch's disc that are joined side by side.
int ButtonFinder::largestWhitePiece(const Patch& patch) const {
    const int width = patch.right - patch.left + 1;
    std::vector<bool> seen(static_cast<std::size_t>(width) * (patch.bottom - patch.top + 1));
    // Marks the pixel as seen, and answers whether it is a white one of the disc seen anew.
    const auto reach = [&](int x, int y) {
        if (!patch.holds(x, y) || !isWhite(_png.at(x, y))) {
            return false;
        }
        const auto at = static_cast<std::size_t>((y - patch.top) * width + x - patch.left);
        if (seen[at]) {
            return false;
        }
        seen[at] = true;
        return true;
    };
    int largest = 0;
    for (int y = patch.top; y <= patch.bottom; ++y) {
        for (int x = patch.left; x <= patch.right; ++x) {
            if (!reach(x, y)) {
                continue;
            }
            int size = 0;
            std::vector<std::pair<int, int>> open{{x, y}};
            while (!open.empty()) {
                const auto [px, py] = open.back();
                open.pop_back();
                ++size;
                for (const auto& [nx, ny] :
                     {std::pair{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}}) {
                    if (reach(nx, ny)) {
                        open.emplace_back(nx, ny);
                    }
                }
            }
            largest = std::max(largest, size);
        }
    }
    return largest;
}

}  // namespace daytrip
