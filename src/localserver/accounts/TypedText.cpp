#include "localserver/accounts/TypedText.h"

namespace localserver {

std::string Trimmed(std::string_view text) {
    constexpr char kBlanks[] = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

bool IsEmail(std::string_view text) {
    constexpr std::size_t kMaxLength = 254;
    const auto at = text.find('@');
    return text.size() <= kMaxLength && at != std::string_view::npos && at > 0 && at + 1 < text.size();
}

} // namespace localserver
