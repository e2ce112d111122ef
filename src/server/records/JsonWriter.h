#pragma once

// Builds a compact JSON text piece by piece and places the commas. It lives for one call of ToJson.

#include "server/records/Record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class JsonWriter {
public:
    void Open(char bracket);
    void Close(char bracket) { text_ += bracket; }
    void Key(std::string_view key);

    void WriteNull() { Append("null"); }
    void Write(bool value) { Append(value ? "true" : "false"); }
    void Write(int value) { Append(std::to_string(value)); }
    void Write(std::int64_t value) { Append(std::to_string(value)); }
    /// Reals always carry a point or an exponent. One that JSON can't express is written as 0.0.
    void Write(float value);
    void Write(double value);
    /// Bytes that aren't UTF-8 become replacement characters.
    void Write(const std::string& value);
    void Write(const RawJson& value) { Append(value.text); }

    std::string Take() { return std::move(text_); }

private:
    void Append(std::string_view token);

    std::string text_;
};

} // namespace game
