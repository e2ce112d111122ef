/*
 * Maps easing names and values to curves, most of them from tweeny. `kCurves` serves both ways:
 * `Eased` indexes it by the enum's value, and `EaseNamed` turns a found position back into the
 * enum. An entry added, removed or moved in one must be changed likewise in the other.
 */
#include "engine/animation/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>

namespace engine {

namespace {

struct Curve {
    std::string_view name;
    float (*run)(float);
};

// Fixes the range at 0 to 1, which gives each tweeny easing the plain signature that `Curve::run`
// needs.
template<class Easing>
float Run(float t) {
    return Easing::run(t, 0.0f, 1.0f);
}

using tweeny::easing;

// In the order of `Ease`.
constexpr Curve kCurves[] = {
    {"linear", [](float t) { return t; }},
    {"step", [](float) { return 0.0f; }},
    {"in-sine", Run<easing::sinusoidalInEasing>},
    {"out-sine", Run<easing::sinusoidalOutEasing>},
    {"in-out-sine", Run<easing::sinusoidalInOutEasing>},
    {"in-quad", Run<easing::quadraticInEasing>},
    {"out-quad", Run<easing::quadraticOutEasing>},
    {"in-out-quad", Run<easing::quadraticInOutEasing>},
    {"in-cubic", Run<easing::cubicInEasing>},
    {"out-cubic", Run<easing::cubicOutEasing>},
    {"in-out-cubic", Run<easing::cubicInOutEasing>},
    {"in-back", Run<easing::backInEasing>},
    {"out-back", Run<easing::backOutEasing>},
    {"in-out-back", Run<easing::backInOutEasing>},
    {"in-bounce", Run<easing::bounceInEasing>},
    {"out-bounce", Run<easing::bounceOutEasing>},
    {"in-out-bounce", Run<easing::bounceInOutEasing>},
    {"in-elastic", Run<easing::elasticInEasing>},
    {"out-elastic", Run<easing::elasticOutEasing>},
    {"in-out-elastic", Run<easing::elasticInOutEasing>},
};

} // namespace

// The ends bypass the curves, so "step" stays at 0 until `t` reaches 1 and then jumps to 1.
float Eased(Ease ease, float t) {
    return t <= 0 ? 0 : t >= 1 ? 1 : kCurves[static_cast<int>(ease)].run(t);
}

// The match is exact, including case: "out-back" is found at index 12, which is `Ease::OutBack`.
std::optional<Ease> EaseNamed(std::string_view name) {
    const auto* found = std::ranges::find(kCurves, name, &Curve::name);
    if (found == std::end(kCurves)) return std::nullopt;
    return static_cast<Ease>(found - kCurves);
}

} // namespace engine
