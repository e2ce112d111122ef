#pragma once

// ToJson and FromJson, for every record (see Record.h) and for lists of records, numbers and texts. Neither throws.

#include "server/records/JsonValue.h"
#include "server/records/JsonWriter.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

/// What reading does with a value of the wrong type or out of range.
enum class OnBadValue {
    Skip, ///< The field keeps its default and a list drops the element; a record's `IsVital(key)` overrules this.
    Fail, ///< The whole text is unreadable.
};

namespace jsondetail {

template<class T>
concept Record = requires {
    T::kKeys;
};

template<class T, template<class...> class Template>
constexpr bool kIs = false;
template<template<class...> class Template, class... Arguments>
constexpr bool kIs<Template<Arguments...>, Template> = true;

/// Takes the first name off a list such as "unit, number".
constexpr std::string_view TakeKey(std::string_view& keys) {
    keys.remove_prefix(keys.find_first_not_of(", "));
    const std::string_view key = keys.substr(0, keys.find_first_of(", "));
    keys.remove_prefix(key.size());
    return key;
}

template<class T, class Visit>
void ForEachField(T& record, Visit visit) {
    std::string_view keys = T::kKeys;
    record.WithFields([&](auto&... fields) { (visit(TakeKey(keys), fields), ...); });
}

template<class T>
bool IsVital([[maybe_unused]] std::string_view key) {
    if constexpr (requires { T::IsVital(key); }) return T::IsVital(key);
    return false;
}

template<class T>
void Write(JsonWriter& writer, const T& value) {
    if constexpr (Record<T>) {
        writer.Open('{');
        ForEachField(value, [&](std::string_view key, const auto& field) {
            writer.Key(key);
            Write(writer, field);
        });
        writer.Close('}');
    } else if constexpr (kIs<T, std::vector>) {
        writer.Open('[');
        for (const auto& element : value) Write(writer, element);
        writer.Close(']');
    } else if constexpr (kIs<T, std::optional>) {
        value ? Write(writer, *value) : writer.WriteNull();
    } else {
        writer.Write(value);
    }
}

template<class T>
bool Read(const JsonValue& source, T& value, OnBadValue rule) {
    bool good = true;
    if constexpr (Record<T>) {
        good = source.IsObject();
        ForEachField(value, [&]<class Field>(std::string_view key, Field& field) {
            const auto member = source.Member(key);
            if (!member || (member->IsNull() && !std::is_arithmetic_v<Field>)) return;
            if (!Read(*member, field, rule) && (rule == OnBadValue::Fail || IsVital<T>(key))) good = false;
        });
    } else if constexpr (kIs<T, std::vector>) {
        good = source.IsArray();
        if (good) value.clear();
        for (std::size_t i = 0; good && i < source.Size(); ++i) {
            if (Read(source.At(i), value.emplace_back(), rule)) continue;
            value.pop_back();
            good = rule == OnBadValue::Skip;
        }
    } else if constexpr (kIs<T, std::optional>) {
        good = Read(source, value.emplace(), rule);
        if (!good) value.reset();
    } else {
        good = source.Read(value);
    }
    return good;
}

} // namespace jsondetail

/// Calls `visit(key, field)` for each field of a record, in order.
using jsondetail::ForEachField;

template<class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    jsondetail::Write(writer, value);
    return writer.Take();
}

/// Nothing when the text isn't JSON or isn't of T's kind (null is of no kind). Keys that T doesn't declare are
/// skipped, and missing keys keep their defaults.
template<class T>
std::optional<T> FromJson(std::string_view text, OnBadValue rule = OnBadValue::Skip) {
    const auto source = JsonValue::Parse(text);
    T value{};
    if (!source || !jsondetail::Read(*source, value, rule)) return std::nullopt;
    return value;
}

template<class T>
std::optional<T> FromJson(const RawJson& raw, OnBadValue rule = OnBadValue::Skip) {
    return FromJson<T>(raw.text, rule);
}

} // namespace game
