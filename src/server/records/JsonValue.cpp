/*
 * Parses a text into one shared, read-only tree and hands out handles to its nodes. Depth is
 * checked before parsing, so the recursive dump behind RawJson stays bounded. Typed reads test
 * kind and range before they assign, which lets a caller keep its default after a false.
 */
#include "server/records/JsonValue.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace game {
namespace {

using Json = nlohmann::json;

// The library parses any depth, but writes and copies recursively.
constexpr int kMaxDepth = 64;

// Counts brackets outside strings; a backslash skips the next character, so an escaped quote
// doesn't end the string. Depth 64 passes, and the 65th open bracket stops the scan with true.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > kMaxDepth;
}

const Json& AsJson(const std::shared_ptr<const void>& node) {
    return *static_cast<const Json*>(node.get());
}

template<class Integer, class Source>
bool Narrow(Source source, Integer& value) {
    // Compares by value whatever the signedness: 3000000000 fits std::int64_t but is refused for
    // int.
    if (!std::in_range<Integer>(source)) return false;
    value = static_cast<Integer>(source);
    return true;
}

template<class Integer>
bool ReadInteger(const Json& json, Integer& value) {
    if (json.is_number_unsigned()) return Narrow(json.get<std::uint64_t>(), value);
    if (json.is_number_integer()) return Narrow(json.get<std::int64_t>(), value);
    if (!json.is_number_float()) return false;
    // Some servers write whole numbers as reals.
    const auto real = json.get<double>();
    // 5.0 gives 5, and 5.5 is refused. The magnitude test must precede the cast, which is
    // undefined for reals beyond the 64-bit range.
    return real == std::trunc(real) && std::abs(real) < 0x1p63 && Narrow(static_cast<std::int64_t>(real), value);
}

template<class Real>
bool ReadReal(const Json& json, Real& value) {
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<Real>::max()) return false;
    value = json.get<Real>();
    return true;
}

} // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
    if (IsTooDeep(text)) return std::nullopt;
    // With exceptions turned off, a syntax error comes back as a discarded value.
    auto root = std::make_shared<const Json>(Json::parse(text, nullptr, false));
    if (root->is_discarded()) return std::nullopt;
    return JsonValue(std::move(root));
}

bool JsonValue::IsNull() const {
    return AsJson(node_).is_null();
}

bool JsonValue::IsObject() const {
    return AsJson(node_).is_object();
}

bool JsonValue::IsArray() const {
    return AsJson(node_).is_array();
}

std::optional<JsonValue> JsonValue::Member(std::string_view key) const {
    const Json& json = AsJson(node_);
    const auto member = json.find(key);
    if (member == json.end()) return std::nullopt;
    // The handle points at the child but shares ownership of the whole tree, so it may outlive its
    // parent.
    return JsonValue({node_, &*member});
}

std::size_t JsonValue::Size() const {
    return IsArray() ? AsJson(node_).size() : 0;
}

JsonValue JsonValue::At(std::size_t index) const {
    // `index` must be below Size(); the library doesn't check it here.
    return JsonValue({node_, &AsJson(node_)[index]});
}

bool JsonValue::Read(bool& value) const {
    if (!AsJson(node_).is_boolean()) return false;
    AsJson(node_).get_to(value);
    return true;
}

bool JsonValue::Read(int& value) const {
    return ReadInteger(AsJson(node_), value);
}

bool JsonValue::Read(std::int64_t& value) const {
    return ReadInteger(AsJson(node_), value);
}

bool JsonValue::Read(float& value) const {
    return ReadReal(AsJson(node_), value);
}

bool JsonValue::Read(double& value) const {
    return ReadReal(AsJson(node_), value);
}

bool JsonValue::Read(std::string& value) const {
    if (!AsJson(node_).is_string()) return false;
    AsJson(node_).get_to(value);
    return true;
}

bool JsonValue::Read(RawJson& value) const {
    value.text = AsJson(node_).dump();
    return true;
}

} // namespace game
