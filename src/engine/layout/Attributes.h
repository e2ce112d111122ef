#pragma once

#include "engine/assets/Sprite.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using SpriteFinder = std::function<Sprite(std::string_view qualifiedName)>;

/// The attributes of one layout element, as its node and components read them. Whatever nobody reads is an unknown
/// attribute, so the readers are the only statement of the format.
class Attributes {
public:
    using Complaint = std::function<void(std::string)>;

    Attributes(const SpriteFinder& sprites, Complaint complain);

    void Set(std::string_view name, std::string_view value);
    bool Has(std::string_view name) const;
    std::optional<std::string_view> Take(std::string_view name);

    /// Leaves `value` alone, and answers false, when the attribute is absent or malformed.
    template<class T>
    bool Read(std::string_view name, T& value) {
        const auto text = Take(name);
        return text && (Parse(*text, value) || Reject(name, *text));
    }

    /// For an enumeration whose values are counted from 0 in the order of `words`.
    template<class Enum>
    bool Choose(std::string_view name, Enum& value, std::initializer_list<std::string_view> words) {
        const auto text = Take(name);
        if (!text) return false;
        const auto found = std::ranges::find(words, *text);
        if (found == words.end()) return Reject(name, *text);
        value = static_cast<Enum>(found - words.begin());
        return true;
    }

    bool Parse(std::string_view text, bool& value) const;
    bool Parse(std::string_view text, int& value) const;
    bool Parse(std::string_view text, float& value) const;
    /// One number stands for both.
    bool Parse(std::string_view text, Vec2& value) const;
    bool Parse(std::string_view text, Color& value) const;
    bool Parse(std::string_view text, std::string& value) const;
    bool Parse(std::string_view text, Sprite& value) const;

    /// Values with spaces between them.
    template<class T>
    bool Parse(std::string_view text, std::vector<T>& values) const {
        std::vector<T> parsed;
        for (const std::string_view word : Split(text, " \t\n"))
            if (!Parse(word, parsed.emplace_back())) return false;
        values = std::move(parsed);
        return true;
    }

    /// Complains of a malformed value; always false.
    bool Reject(std::string_view name, std::string_view text) const;
    void ComplainOfUnread() const;

    /// The pieces between any of the separators, without the empty ones.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

private:
    struct Entry {
        std::string_view name;
        std::string_view value;
        bool read = false;
    };

    const SpriteFinder& sprites_;
    Complaint complain_;
    std::vector<Entry> entries_;
};

} // namespace engine
