#pragma once

#include "engine/core/Service.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The small store of values that stay on this device. A write is durable when it returns. A key holds one value of
/// one type; reading it as another type gives the fallback.
class Preferences : public Service<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;

    virtual ~Preferences() = default;

    virtual std::optional<Value> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, Value value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Runs `writes` so that what they write is stored whole or not at all, whenever the process ends. Within it
    /// reads see the writes at once, and a nested call belongs to the outer one.
    virtual void WriteTogether(const std::function<void()>& writes) = 0;

    bool Has(std::string_view key) const { return Read(key).has_value(); }
    int GetInt(std::string_view key, int fallback = 0) const { return ReadAs(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return ReadAs(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return ReadAs(key, std::move(fallback));
    }
    void SetInt(std::string_view key, int value) { Write(key, value); }
    void SetFloat(std::string_view key, float value) { Write(key, value); }
    void SetString(std::string_view key, std::string value) { Write(key, std::move(value)); }

private:
    template<class T>
    T ReadAs(std::string_view key, T fallback) const {
        const auto value = Read(key);
        return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
    }
};

} // namespace engine
