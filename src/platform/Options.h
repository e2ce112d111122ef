#pragma once

#include "engine/outside/Settings.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

/// What a program was asked for by its flags, the config file and the environment, in that order of precedence.
struct Options {
    enum class Program { Game, Driver };

    /// Nothing when `--help` or `--version` has been answered. Throws one clear line for a bad setting.
    static std::optional<Options> Read(std::span<const char* const> arguments, Program program);

    engine::Settings settings; ///< with no server, the local one is wanted
    std::optional<glm::ivec2> windowSize;
    std::uint64_t seed = 0;
    std::int64_t utcMilliseconds = 0; ///< where the driver's clock starts
};

/// The folder of the bundles and fonts, which lies beside the program's own.
std::filesystem::path PackagedFilesDir();

/// Milliseconds since 1970 of a time such as "2025-03-07T12:00:00Z". Throws for any other text.
std::int64_t ParseUtc(const std::string& text);

} // namespace platform
