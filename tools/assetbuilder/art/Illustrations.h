#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace assetbuilder {

/// The set of ready-made vector illustrations.
class Illustrations {
public:
    /// Each is drawn in a square of this side.
    static constexpr float kSide = 128;

    explicit Illustrations(const std::filesystem::path& file);

    /// Its SVG elements.
    std::optional<std::string> Find(const std::string& name) const;

private:
    std::map<std::string, std::string> bodies_;
};

} // namespace assetbuilder
