#pragma once

// One value of a parsed JSON text, which it keeps alive. It hides the JSON library from the many files that read
// records, and nothing on it throws.

#include "server/records/Record.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class JsonValue {
public:
    /// Nothing for a text that isn't JSON in UTF-8, or is nested far deeper than any record.
    static std::optional<JsonValue> Parse(std::string_view text);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;

    std::optional<JsonValue> Member(std::string_view key) const;
    /// The number of elements of an array; 0 for anything else.
    std::size_t Size() const;
    JsonValue At(std::size_t index) const;

    /// Each leaves `value` alone and gives false when this is of another type or out of the type's range.
    bool Read(bool& value) const;
    bool Read(int& value) const;
    bool Read(std::int64_t& value) const;
    bool Read(float& value) const;
    bool Read(double& value) const;
    bool Read(std::string& value) const;
    bool Read(RawJson& value) const;

private:
    explicit JsonValue(std::shared_ptr<const void> node) : node_(std::move(node)) {}

    std::shared_ptr<const void> node_;
};

} // namespace game
