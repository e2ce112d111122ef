/*
 * Holds the name and value pairs of one element and turns their text into typed values. Set fills
 * the list, Take marks an entry as read when a reader asks for it, and ComplainOfUnread reports
 * the rest, so it belongs after all the readers. A parser that fails just answers false; Read and
 * Choose make a complaint of that through Reject.
 */
#include "engine/layout/Attributes.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine {

namespace {
template<class T, class... Base>
bool ParseNumber(std::string_view text, T& value, Base... base) {
    const char* end = text.data() + text.size();
    T parsed{};
    const auto result = std::from_chars(text.data(), end, parsed, base...);
    // The whole text must be used up, so "12px" fails. So do numbers out of range, and "inf" and
    // "nan", which from_chars accepts for a float.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}
} // namespace

Attributes::Attributes(const SpriteFinder& sprites, Complaint complain)
    : sprites_(sprites), complain_(std::move(complain)) {}

void Attributes::Set(std::string_view name, std::string_view value) {
    // Only views are stored, so the text behind name and value must outlive this object.
    entries_.push_back({name, value});
}

bool Attributes::Has(std::string_view name) const {
    // Does not mark the entry as read: an attribute that is merely asked about still counts as
    // unknown.
    return std::ranges::find(entries_, name, &Entry::name) != entries_.end();
}

std::optional<std::string_view> Attributes::Take(std::string_view name) {
    // Finds the first entry of that name. A duplicate after it is never marked, so
    // ComplainOfUnread reports it.
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    if (found == entries_.end()) return std::nullopt;
    found->read = true;
    return found->value;
}

bool Attributes::Parse(std::string_view text, bool& value) const {
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

bool Attributes::Parse(std::string_view text, int& value) const {
    return ParseNumber(text, value);
}

bool Attributes::Parse(std::string_view text, float& value) const {
    return ParseNumber(text, value);
}

bool Attributes::Parse(std::string_view text, Vec2& value) const {
    std::vector<float> numbers;
    if (!Parse(text, numbers) || numbers.empty() || numbers.size() > 2) return false;
    // With a single number, front and back are the same element, so "2" gives (2, 2).
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Attributes::Parse(std::string_view text, Color& value) const {
    unsigned hex = 0;
    if (!text.starts_with('#') || !ParseNumber(text.substr(1), hex, 16)) return false;
    switch (text.size() - 1) {
    // Doubles each digit: #F80 becomes 0xFF0000 + 0x8800 + 0, which is 0xFF8800.
    case 3: value = Color::Rgb((hex >> 8) * 0x110000 + (hex >> 4 & 15) * 0x1100 + (hex & 15) * 0x11); return true;
    case 6: value = Color::Rgb(hex); return true;
    // The last two digits are the alpha: #FF000080 is red at 128/255.
    case 8: value = Color::Rgb(hex >> 8, float(hex & 255) / 255); return true;
    default: return false;
    }
}

bool Attributes::Parse(std::string_view text, std::string& value) const {
    value = text;
    return true;
}

bool Attributes::Parse(std::string_view text, Sprite& value) const {
    // The asset builder has checked the name; a sprite of a damaged bundle is simply not there.
    value = text.empty() ? Sprite{} : sprites_(text);
    return true;
}

bool Attributes::Reject(std::string_view name, std::string_view text) const {
    complain_(fmt::format("bad value for '{}': \"{}\"", name, text));
    return false;
}

void Attributes::ComplainOfUnread() const {
    for (const Entry& entry : entries_)
        if (!entry.read) complain_(fmt::format("unknown attribute '{}'", entry.name));
}

std::vector<std::string_view> Attributes::Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t from = text.find_first_not_of(separators); from != std::string_view::npos;) {
        const std::size_t to = text.find_first_of(separators, from);
        // After the last piece, to is npos: substr then takes the rest, and the next search finds
        // nothing and ends the loop.
        pieces.push_back(text.substr(from, to - from));
        from = text.find_first_not_of(separators, to);
    }
    return pieces;
}

} // namespace engine
