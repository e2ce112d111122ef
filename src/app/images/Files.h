#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Nothing for what is no plain file, or larger than any picture that the game would show.
std::optional<std::string> ReadPictureFile(const std::filesystem::path& path);

/// Replaces the file only once the new one is whole. A failure is logged and otherwise ignored.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace game
