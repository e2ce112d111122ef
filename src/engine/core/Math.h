#pragma once

#include <glm/vec2.hpp>

#include <algorithm>

namespace engine {

using Vec2 = glm::vec2;

/// An upright rectangle. Like every position in the engine, it counts y upwards.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromSize(Vec2 origin, Vec2 size) { return {origin, origin + size}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    /// The point at the given share of the width and of the height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    Rect Intersection(const Rect& r) const {
        const Vec2 low{std::max(min.x, r.min.x), std::max(min.y, r.min.y)};
        return {low, {std::max(low.x, std::min(max.x, r.max.x)), std::max(low.y, std::min(max.y, r.max.y))}};
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine transform: the images of the two axes and of the origin.
struct Transform {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator()(Vec2 p) const { return origin + x * p.x + y * p.y; }
    /// The upright box round a transformed rectangle.
    Rect Bounds(const Rect& rect) const;
    /// Applies `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A transform that flattens the plane has no inverse; the answer then only undoes its move.
    Transform Inverse() const;
};

/// A colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(unsigned hex, float alpha = 1) {
        return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

template<class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

float Length(Vec2 v);
/// The unit vector at an angle anticlockwise from the x axis.
Vec2 Direction(float degrees);
float DegreesOf(Vec2 direction);

} // namespace engine
