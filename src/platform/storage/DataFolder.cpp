/*
 * Prepares and locks the data folder, then reads or creates the device id. The lock comes before
 * the id, so two games starting together can't each make one.
 */
#include "platform/storage/DataFolder.h"

#include "platform/RandomText.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cstring>
#include <fstream>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDeviceIdLength = 32;

[[noreturn]] void CannotWrite(const fs::path& folder, std::string_view why) {
    throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(), why));
}

} // namespace

DataFolder::DataFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) CannotWrite(path, error.message());
    // A folder that already holds other things keeps the permissions that its owner gave it.
    if (fs::is_empty(path, error))
        fs::permissions(path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);

    // The "e" closes the file in programs started from here, which would otherwise inherit the
    // lock and could hold it after the game ends.
    lock_.reset(std::fopen((path / "lock").c_str(), "we"));
    if (!lock_) CannotWrite(path, std::strerror(errno));
    // LOCK_NB makes a second game fail at once and not wait for the first.
    if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error(fmt::format("another game is already using the data folder {}", path.string()));

    const fs::path idFile = path / "device-id";
    // A missing file leaves the id empty, just as an empty one does, and both lead to a new id.
    std::ifstream(idFile) >> deviceId_;
    if (!deviceId_.empty()) return;
    deviceId_ = RandomText(kDeviceIdLength);
    // std::endl flushes, so a full disk shows up in this check.
    if (!(std::ofstream(idFile) << deviceId_ << std::endl)) CannotWrite(path, std::strerror(errno));
    // The id alone signs a guest in.
    fs::permissions(idFile, fs::perms::owner_read | fs::perms::owner_write, error);
}

} // namespace platform
