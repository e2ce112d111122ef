#pragma once

#include "engine/outside/Preferences.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace SQLite {
class Database;
}

namespace platform {

/// Preferences in an SQLite file that only its owner can read. Reads are answered from memory.
class SqlitePreferences : public engine::Preferences {
public:
    /// A damaged file is set aside under another name. Throws when none can be made.
    explicit SqlitePreferences(const std::filesystem::path& file);
    ~SqlitePreferences() override;

    std::optional<Value> Read(std::string_view key) const override;
    void Write(std::string_view key, Value value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void WriteTogether(const std::function<void()>& writes) override;

private:
    void Open(const std::filesystem::path& file);
    void SetAside(const std::filesystem::path& file);
    template<class... Values>
    void Store(const char* sql, const Values&... values);

    std::unique_ptr<SQLite::Database> database_;
    std::map<std::string, Value, std::less<>> values_;
    int together_ = 0;
};

} // namespace platform
