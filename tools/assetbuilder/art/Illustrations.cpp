/*
 * Loads a JSON icon set into a map from names to SVG bodies, with the aliases already resolved, so
 * that Find is one lookup.
 */
#include "assetbuilder/art/Illustrations.h"

#include "assetbuilder/support/System.h"

#include <nlohmann/json.hpp>

namespace assetbuilder {

Illustrations::Illustrations(const std::filesystem::path& file) {
    auto set = nlohmann::json::parse(ReadFile(file));
    for (const auto& icon : set["icons"].items())
        bodies_[icon.key()] = std::move(icon.value()["body"].get_ref<std::string&>());
    // Second, because an alias copies the body stored under its parent.
    for (const auto& alias : set["aliases"].items()) bodies_[alias.key()] = bodies_[alias.value()["parent"]];
}

std::optional<std::string> Illustrations::Find(const std::string& name) const {
    const auto found = bodies_.find(name);
    return found == bodies_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace assetbuilder
