/*
 * Reads and writes whole files, reporting failure through an empty result or the log, without
 * exceptions from the file system calls.
 */
#include "app/images/Files.h"

#include "engine/core/Log.h"

#include <fstream>

namespace game {

std::optional<std::string> ReadPictureFile(const std::filesystem::path& path) {
    constexpr std::uintmax_t kLargest = 64 << 20;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A missing path sets the error; exactly 67108864 bytes still pass.
    if (error || size > kLargest) return std::nullopt;
    std::string bytes(size, '\0');
    // Reading fewer bytes than measured counts as failure.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so a late write error shows before the rename.
    file.close();
    std::error_code error;
    if (file) std::filesystem::rename(draft, path, error);
    if (!file || error) engine::Log::Warning("cannot write " + path.string());
}

} // namespace game
