#pragma once

#include "platform/Owner.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace platform {

/// The folder in which one game keeps its files, open to its owner only, and locked for as long as this lives.
class DataFolder {
public:
    /// Throws one clear line when the folder can't be written, or another game is using it.
    explicit DataFolder(const std::filesystem::path& path);

    /// Made when the folder is first used.
    const std::string& DeviceId() const { return deviceId_; }

private:
    static void Close(std::FILE* file) { std::fclose(file); }

    Owner<std::FILE, Close> lock_;
    std::string deviceId_;
};

} // namespace platform
