#pragma once

// The local server's SQLite file and its tables. LocalServer owns it and wraps each request in one transaction.
// Values reach SQL only as bound parameters.

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include <filesystem>
#include <optional>

namespace localserver {

class Database {
public:
    /// Creates the folder and the file where they are missing.
    explicit Database(const std::filesystem::path& folder);

    SQLite::Transaction Begin() { return SQLite::Transaction(file_); }

    /// Step through the rows with `executeStep`.
    template<class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values) {
        SQLite::Statement statement(file_, sql);
        SQLite::bind(statement, values...);
        return statement;
    }

    /// The first column of the first row.
    template<class T, class... Values>
    std::optional<T> Find(const char* sql, const Values&... values) {
        auto row = Query(sql, values...);
        if (!row.executeStep()) return std::nullopt;
        T value = row.getColumn(0);
        return value;
    }

    /// Gives the number of rows changed.
    template<class... Values>
    int Run(const char* sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    int LastId() const { return static_cast<int>(file_.getLastInsertRowid()); }

private:
    SQLite::Database file_;
};

} // namespace localserver
