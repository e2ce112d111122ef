/*
 * Appends tokens to one string, whose last character alone decides whether a comma is due; closing
 * brackets bypass that test.
 */
#include "server/records/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace game {
namespace {

template<class Real>
std::string RealText(Real value) {
    char buffer[32];
    std::string text(buffer, std::to_chars(buffer, std::end(buffer), std::isfinite(value) ? value : 0).ptr);
    // to_chars gives 2.0 as `2`, which becomes `2.0` here; `1e+30` stays as it is.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

} // namespace

void JsonWriter::Open(char bracket) {
    Append({&bracket, 1});
}

void JsonWriter::Key(std::string_view key) {
    Append("\"");
    text_.append(key).append("\":");
}

void JsonWriter::Write(float value) {
    Append(RealText(value));
}

void JsonWriter::Write(double value) {
    Append(RealText(value));
}

void JsonWriter::Write(const std::string& value) {
    Append(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Append(std::string_view token) {
    // After `[1` a 2 gives `[1,2`, while a value that follows `{"a":` gets no comma.
    const bool follows = !text_.empty() && std::string_view("[{:").find(text_.back()) == std::string_view::npos;
    if (follows) text_ += ',';
    text_ += token;
}

} // namespace game
