/*
 * Opens the SQLite file and sees to it that its tables exist. The folder is prepared first,
 * because SQLite can create a missing file but not a missing folder; the schema then runs at every
 * start.
 */
#include "localserver/Database.h"

namespace localserver {
namespace {

constexpr int kBusyTimeoutMs = 2000;

constexpr char kSchema[] = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA foreign_keys = ON;
BEGIN;
CREATE TABLE IF NOT EXISTS accounts (
    uid INTEGER PRIMARY KEY,
    device TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL DEFAULT '',
    avatar TEXT NOT NULL DEFAULT '',
    email TEXT UNIQUE COLLATE NOCASE,
    password_salt TEXT,
    password_hash TEXT,
    saved_game TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS sign_ins (
    token_hash TEXT PRIMARY KEY,
    uid INTEGER NOT NULL REFERENCES accounts);
CREATE TABLE IF NOT EXISTS pictures (
    id INTEGER PRIMARY KEY,
    path TEXT NOT NULL UNIQUE,
    png BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS movements (
    id INTEGER PRIMARY KEY,
    uid INTEGER NOT NULL REFERENCES accounts,
    time INTEGER NOT NULL,
    type TEXT NOT NULL,
    unit TEXT NOT NULL,
    amount INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS movements_by_unit ON movements (uid, unit, amount);
CREATE TABLE IF NOT EXISTS orders (
    uid INTEGER NOT NULL REFERENCES accounts,
    type TEXT NOT NULL,
    name TEXT NOT NULL,
    PRIMARY KEY (uid, type, name));
CREATE TABLE IF NOT EXISTS open_withdrawals (
    id INTEGER PRIMARY KEY,
    uid INTEGER NOT NULL REFERENCES accounts,
    cents INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS matches (
    id INTEGER PRIMARY KEY,
    uid INTEGER NOT NULL REFERENCES accounts,
    seq_id TEXT NOT NULL UNIQUE,
    scored INTEGER NOT NULL,
    settled INTEGER NOT NULL,
    record TEXT NOT NULL);
COMMIT;
)sql";

std::filesystem::path PrepareFile(const std::filesystem::path& folder) {
    // True only when a folder was made, so one that already exists keeps its permissions.
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder / "server.db";
}

} // namespace

Database::Database(const std::filesystem::path& folder)
    : file_(PrepareFile(folder).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
    file_.exec(kSchema);
}

} // namespace localserver
