/*
 * Stores preferences in an SQLite table and mirrors them in values_. Opening the file loads the
 * whole table, after which reads use the map alone and each change goes to both. A failed save is
 * logged and the map still changes, so the game carries on with the new value until it ends.
 */
#include "platform/storage/SqlitePreferences.h"

#include "engine/core/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

bool MeansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    // SQLITE_ERROR is what a preferences table without the expected columns gives when the query
    // is prepared. Other codes, such as those for a locked or unwritable file, leave the file
    // where it is.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

} // namespace

SqlitePreferences::SqlitePreferences(const fs::path& file) {
    try {
        Open(file);
    } catch (const SQLite::Exception& error) {
        if (!MeansDamage(error))
            throw std::runtime_error(fmt::format("cannot use {}: {}", file.string(), error.what()));
        SetAside(file);
        Open(file);
    }
}

SqlitePreferences::~SqlitePreferences() = default;

void SqlitePreferences::Open(const fs::path& file) {
    // When the file already exists this call fails and changes nothing, so the result needs no
    // check.
    mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0); // SQLite would make it readable to all
    database_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (database_->execAndGet("PRAGMA quick_check").getString() != "ok")
        throw SQLite::Exception("the store is damaged", SQLITE_CORRUPT);
    // A commit to the log outlives the process without a wait for the disk.
    database_->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA secure_delete = ON;"
                    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

    SQLite::Statement rows(*database_, "SELECT key, value FROM preferences");
    while (rows.executeStep()) {
        // The value column has no declared type, so SQLite keeps each value as it was bound: 1.0
        // comes back as a float and the text "1" as text.
        const SQLite::Column value = rows.getColumn(1);
        values_[rows.getColumn(0).getString()] = value.isInteger() ? Value(value.getInt())
                                                 : value.isFloat() ? Value(float(value.getDouble()))
                                                                   : Value(value.getString());
    }
}

void SqlitePreferences::SetAside(const fs::path& file) {
    // The database is closed before its files are moved, and rows read before the damage showed
    // are dropped.
    database_.reset();
    values_.clear();
    std::string aside = file.string() + ".damaged";
    for (int n = 2; fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file.string(), n);
    // The log and its index move along with the file, or SQLite could pair them with the new one.
    // If "p.db.damaged" is taken, the parts become "p.db.damaged-2", "p.db.damaged-2-wal" and
    // "p.db.damaged-2-shm".
    for (const char* suffix : {"", "-wal", "-shm"})
        if (const std::string part = file.string() + suffix; fs::exists(part)) fs::rename(part, aside + suffix);
    engine::Log::Warning("the preference store was damaged and has been set aside as " + aside);
}

template<class... Values>
void SqlitePreferences::Store(const char* sql, const Values&... values) {
    try {
        SQLite::Statement statement(*database_, sql);
        if constexpr (sizeof...(values) > 0) SQLite::bind(statement, values...);
        statement.exec();
    } catch (const SQLite::Exception& error) {
        engine::Log::Warning(fmt::format("a preference could not be saved: {}", error.what()));
    }
}

std::optional<engine::Preferences::Value> SqlitePreferences::Read(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void SqlitePreferences::Write(std::string_view key, Value value) {
    const std::string name(key);
    // The visit hands Store the plain int, float or string, since bind has to know the type held.
    std::visit([&](const auto& plain) { Store("REPLACE INTO preferences VALUES (?, ?)", name, plain); }, value);
    values_[name] = std::move(value);
}

void SqlitePreferences::Delete(std::string_view key) {
    const std::string name(key);
    Store("DELETE FROM preferences WHERE key = ?", name);
    values_.erase(name);
}

void SqlitePreferences::DeleteAll() {
    Store("DELETE FROM preferences");
    values_.clear();
}

void SqlitePreferences::WriteTogether(const std::function<void()>& writes) {
    // SQLite doesn't nest BEGIN, so an inner call just joins the transaction of the outer one.
    if (together_ > 0) return writes();
    Store("BEGIN");
    ++together_;
    try {
        writes();
    } catch (...) {
        // The writes made before the exception are already in values_, so they are committed
        // rather than rolled back, and file and memory stay alike.
        --together_;
        Store("COMMIT");
        throw;
    }
    --together_;
    Store("COMMIT");
}

} // namespace platform
