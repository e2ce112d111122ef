#pragma once

// Checks on what a player types.

#include <string>
#include <string_view>

namespace localserver {

std::string Trimmed(std::string_view text);
/// Loose on purpose: no mail is ever sent to the address.
bool IsEmail(std::string_view text);

} // namespace localserver
