/*
 * Checks that stored data survive kills, damage and a second owner, using real files in temporary
 * folders. Stores are opened, closed and reopened on the same path, so what counts is what reached
 * the disk. The credentials test takes the keyring away and expects values to be held in memory.
 */
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyringCredentials.h"
#include "platform/storage/SqlitePreferences.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::DataFolder;
using platform::SqlitePreferences;
using testing::HasSubstr;
using testing::ThrowsMessage;

// True when neither the group nor others hold a single permission bit.
bool IsPrivate(const fs::path& path) {
    return (fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none;
}

// The writer runs in a child process and the parent then opens the same file. SIGKILL lets no
// destructor run, so whatever is read back was already stored by each call.
TEST(PreferencesDeathTest, WhatWasWrittenSurvivesAKill) {
    const TempFolder folder;
    const auto writeAndDie = [&] {
        SqlitePreferences store(folder / "p.db");
        store.SetInt("wiped", 1);
        store.DeleteAll();
        store.SetInt("int", -5);
        // A whole number as a float and digits as a string: both have to keep their type when read
        // back.
        store.SetFloat("whole float", 2);
        store.SetString("digits", "007");
        store.SetInt("gone", 1);
        store.Delete("gone");
        store.WriteTogether([&] {
            store.SetInt("one", 1);
            // A group inside a group joins the outer one; both values have to be there afterwards.
            store.WriteTogether([&] { store.SetInt("two", 2); });
        });
        // The process dies before this group ends, so none of it may count: "int" stays -5 and
        // "half" is missing.
        store.WriteTogether([&] {
            store.SetInt("int", 6);
            store.SetInt("half", 1);
            raise(SIGKILL);
        });
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const SqlitePreferences store(folder / "p.db");
    EXPECT_EQ(store.GetInt("int"), -5);
    EXPECT_EQ(store.GetFloat("whole float"), 2);
    EXPECT_EQ(store.GetString("digits"), "007");
    EXPECT_FALSE(store.Has("gone") || store.Has("wiped") || store.Has("half"));
    EXPECT_EQ(store.GetInt("one") + store.GetInt("two"), 3);
    // Walks the whole folder, so files that the database keeps beside its own are checked too.
    for (const auto& file : fs::directory_iterator(folder.Path())) EXPECT_TRUE(IsPrivate(file)) << file;
}

TEST(PreferencesTest, EachDamagedStoreIsSetAside) {
    const TempFolder folder;
    const fs::path file = folder / "p.db";
    std::ofstream(file) << std::string(500, '?');
    // The store is a temporary and is closed at the end of the line, before the file is cut short
    // below.
    SqlitePreferences(file).SetString("long", std::string(20'000, 'x'));
    fs::resize_file(file, 9000);
    SqlitePreferences(file).SetInt("fresh", 1);

    EXPECT_EQ(fs::file_size(folder / "p.db.damaged"), 500u);
    // The second damaged file gets a number, so it does not overwrite the first.
    EXPECT_EQ(fs::file_size(folder / "p.db.damaged-2"), 9000u);
    EXPECT_EQ(SqlitePreferences(file).GetInt("fresh"), 1);
}

TEST(DataFolderTest, BelongsToOneGameAtATimeAndKeepsItsId) {
    const TempFolder root;
    // Optional, so that the folder can be given up in the middle of the test.
    std::optional<DataFolder> folder(root / "a/b");
    const std::string id = folder->DeviceId();
    EXPECT_TRUE(IsPrivate(root / "a/b"));
    // The claim holds even against a second attempt from the same process.
    EXPECT_THAT([&] { DataFolder(root / "a/b"); }, ThrowsMessage<std::runtime_error>(HasSubstr("another game")));
    EXPECT_THAT([&] { DataFolder(root / "a/b/lock/c"); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));

    folder.reset();
    // Opening works again after the release, and the id is read back rather than made anew.
    EXPECT_EQ(DataFolder(root / "a/b").DeviceId(), id);
    EXPECT_NE(DataFolder(root / "other").DeviceId(), id);
}

TEST(CredentialsTest, StayInMemoryWithNoKeyring) {
    // Points the session bus at a socket that does not exist, so no keyring can be reached.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere", 1);
    platform::KeyringCredentials credentials("owner");
    EXPECT_EQ(credentials.Read("password"), std::nullopt);
    credentials.Write("password", "secret");
    EXPECT_EQ(credentials.Read("password"), "secret");
    credentials.Delete("password");
    EXPECT_EQ(credentials.Read("password"), std::nullopt);
}

} // namespace
