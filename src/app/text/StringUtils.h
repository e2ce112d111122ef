#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Joining and checking texts, all of them UTF-8.
namespace game::StringUtils {

std::string ConnectString(std::initializer_list<std::string_view> values);

/// Whether the text has the form of an e-mail address; white space around it is allowed.
bool IsEmail(std::string_view input);

/// With A to Z in lower case.
std::string ToLower(std::string_view text);

} // namespace game::StringUtils
