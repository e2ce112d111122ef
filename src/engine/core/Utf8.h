#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Each byte that is no part of a valid sequence reads as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
/// Takes one character off the front of a text that is not empty.
char32_t Next(std::string_view& text);
/// The number of characters.
std::size_t Length(std::string_view text);

} // namespace engine::utf8
