#pragma once

// The simulated opponents' faces, as PNG files. The build draws them from portrait.svg.in and compiles them in.

#include <span>
#include <string_view>

namespace localserver {

std::span<const std::string_view> Portraits();

} // namespace localserver
