#pragma once

// Tokens, salts and hashes, all as hexadecimal text. They never come from the server's seed.

#include <string>
#include <string_view>

namespace localserver {

std::string RandomToken();
std::string HashToken(std::string_view token);
std::string HashPassword(std::string_view password, std::string_view salt);
/// Takes the same time wherever two texts of one length differ.
bool SameSecret(std::string_view a, std::string_view b);

} // namespace localserver
