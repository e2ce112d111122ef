/*
 * Joins, lowers and checks UTF-8 texts. The e-mail check decodes its input to code points, trims
 * it, splits it at the "@" and both halves at their dots, and then tests each piece on its own.
 * The pieces are views into the decoded text, which has to stay alive until the last test.
 */
#include "app/text/StringUtils.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <vector>

namespace game::StringUtils {

namespace {

using Text = std::u32string_view;

/// Knows the letters of every script, whatever the player's own locale is.
locale_t Unicode() {
    // Made once and kept for the life of the process. If the UTF-8 locale can't be had, the plain
    // "C" one stands in.
    static const locale_t locale = [] {
        const locale_t full = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return full ? full : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

bool IsWordCharacter(char32_t c) {
    return c == '_' || iswalnum_l(c, Unicode());
}

bool IsWord(Text text) {
    return !text.empty() && std::ranges::all_of(text, IsWordCharacter);
}

bool IsMailboxName(Text text) {
    // IsWordCharacter takes letters of other scripts too, so the bound of 128 is what holds this
    // to ASCII.
    return !text.empty() &&
           std::ranges::all_of(text, [](char32_t c) { return c == '-' || (c < 128 && IsWordCharacter(c)); });
}

Text Trim(Text text) {
    while (!text.empty() && iswspace_l(text.front(), Unicode())) text.remove_prefix(1);
    while (!text.empty() && iswspace_l(text.back(), Unicode())) text.remove_suffix(1);
    return text;
}

std::vector<Text> Split(Text text, char32_t separator) {
    std::vector<Text> pieces;
    // Empty pieces are kept, so "a..b" gives "a", "" and "b", and IsWord rejects the middle one.
    // There is at least one piece even for an empty text, which front() and back() in IsEmail rely
    // on.
    for (auto end = text.find(separator); end != Text::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

} // namespace

std::string ConnectString(std::initializer_list<std::string_view> values) {
    std::string joined;
    for (const std::string_view value : values) joined += value;
    return joined;
}

// Matches ^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$ by hand: std::regex overflows the stack on a long text.
bool IsEmail(std::string_view input) {
    const std::u32string text = engine::utf8::Decode(input);
    const auto halves = Split(Trim(text), '@');
    // Two halves mean exactly one "@".
    if (halves.size() != 2) return false;

    const auto name = Split(halves[0], '.');
    const auto domain = Split(halves[1], '.');
    return IsMailboxName(name.front()) && std::all_of(name.begin() + 1, name.end(), IsWord) && domain.size() >= 2 &&
           std::ranges::all_of(domain, IsWord) && domain.back().size() >= 2 && domain.back().size() <= 5;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // Bytes of a multi-byte UTF-8 character all lie outside A to Z, so they pass unchanged.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

} // namespace game::StringUtils
