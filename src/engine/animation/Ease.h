#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic
};

/// The share of the way covered after the share `t` of the time; exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);
/// By a layout's name for it, such as "out-back".
std::optional<Ease> EaseNamed(std::string_view name);

} // namespace engine
