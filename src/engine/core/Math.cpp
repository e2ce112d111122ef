/*
 * Builds, bounds and inverts the 2D affine transforms, and converts between angles in degrees and
 * vectors. Transform::From takes its axes from Direction, so an angle counts anticlockwise from
 * the x axis there as in DegreesOf.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 along = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.Centre());
    const Vec2 half = rect.Size() * 0.5f;
    // The absolute values make both half axes reach outwards whichever way they point: a 4 by 2
    // box turned by 90 degrees has half (2, 1) and reach (1, 2).
    const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y), std::abs(x.y * half.x) + std::abs(y.y * half.y)};
    return {centre - reach, centre + reach};
}

Transform Transform::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {.origin = -origin};
    Transform inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // The origin is still zero during this call, so it applies the inverted axes alone.
    inverse.origin = -inverse(origin);
    return inverse;
}

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

float DegreesOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) / kRadiansPerDegree;
}

} // namespace engine
