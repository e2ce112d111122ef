#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A zip that begins some way into a file, open for reading. Safe on any thread.
class Archive {
public:
    /// Null when the file is missing or holds no zip there.
    static std::shared_ptr<const Archive> Open(const std::filesystem::path& file, std::size_t offset);

    Archive() = default;
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    /// Nothing for an entry that is missing or damaged.
    std::optional<std::string> Read(const std::string& name) const;

private:
    std::string mountPoint_; // empty until mounted
};

} // namespace engine
