#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetbuilder {

struct Options {
    std::filesystem::path sources;
    std::filesystem::path illustrations;
    std::filesystem::path output;
    std::filesystem::path cache;
    std::filesystem::path preview; ///< none when empty
};

/// Makes a bundle of each folder of the sources. Returns the errors, as "file:line: message"; with any, no bundle
/// is written.
std::vector<std::string> Build(const Options& options);

} // namespace assetbuilder
