/*
 * Converts between UTF-8 and code points. Decode and Length both walk the text through Next, so
 * they agree on how many characters a malformed text has.
 */
#include "engine/core/Utf8.h"

namespace engine::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

char32_t Next(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes now. The bytes after it are removed once the whole sequence has
    // proved valid, so after a bad one reading resumes at the very next byte.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t more = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (more == 0 || more > text.size()) return kReplacement;
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three more
    // bytes.
    char32_t code = lead & (0x3F >> more);
    for (std::size_t i = 0; i < more; ++i) {
        if ((text[i] & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text[i] & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values past the last code point: C0 80 gives 0, below
    // the 0x80 that two bytes must reach.
    if (code < smallest[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    text.remove_prefix(more);
    return code;
}

std::u32string Decode(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += Next(text);
    return result;
}

std::string Encode(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const int more = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        constexpr unsigned leads[] = {0, 0xC0, 0xE0, 0xF0};
        // U+00E9 needs one more byte: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
        result += static_cast<char>(leads[more] | code >> 6 * more);
        for (int i = more - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return result;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) Next(text);
    return length;
}

} // namespace engine::utf8
