#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <numbers>
#include <vector>

namespace daytrip {

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

constexpr double kPi = std::numbers::pi;
constexpr double radians(double angle) {
    return angle * kPi / 180;
}
constexpr double degrees(double angle) {
    return angle * 180 / kPi;
}

/// A point or an offset; y points up.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto px, Number auto py)
        : x(static_cast<double>(px)), y(static_cast<double>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;
    double length() const { return std::hypot(x, y); }
};

using Polygon = std::vector<Point>;

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h)
        : width(static_cast<double>(w)), height(static_cast<double>(h)) {}
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle, from its lower left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto bottom, Number auto w, Number auto h)
        : x(static_cast<double>(left)),
          y(static_cast<double>(bottom)),
          width(static_cast<double>(w)),
          height(static_cast<double>(h)) {}

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Point bottomCenter() const { return {x + width / 2, y}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    /// Edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    /// Below this a transform counts as collapsed to a line or a point.
    static constexpr double kFlatDeterminant = 1e-12;

    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr bool operator==(const Affine&) const = default;

    constexpr Point apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// The transform that applies `inner` first and this one after it.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// Whether `inverse` undoes the transform: it is finite and has not collapsed.
    bool invertible() const {
        const double determinant = a * d - b * c;
        return std::isfinite(determinant) && std::isfinite(tx) && std::isfinite(ty) &&
               std::abs(determinant) >= kFlatDeterminant;
    }
    /// The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const;
    /// A transform that has collapsed to a line or a point only has its shift undone.
    Affine inverse() const;
};

}  // namespace daytrip
