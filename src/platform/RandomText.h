#pragma once

#include <cstddef>
#include <string>

namespace platform {

/// Hexadecimal digits that nobody can guess.
std::string RandomText(std::size_t length);

} // namespace platform
