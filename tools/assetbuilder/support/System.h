#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Files and other programs. All of these throw when they fail.
namespace assetbuilder {

std::string ReadFile(const std::filesystem::path& path);
/// Makes the folders on the way, and replaces the file only once the new one is whole.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// A name beside `path`, with its ending, that no other thread or builder uses.
std::filesystem::path DraftOf(const std::filesystem::path& path);

/// Runs a program without a shell and returns all that it printed.
std::string Run(const std::vector<std::string>& command);

} // namespace assetbuilder
