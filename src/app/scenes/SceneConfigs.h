#pragma once

#include <optional>

namespace game {

struct SceneABInfo {
    const char* abName = "";
    const char* sceneName = "";
};

/// The kinds of scene, and where those that can be switched to are found.
namespace SceneConfigs {

enum class SceneType { Free, Pre, Game, Homeland };

constexpr std::optional<SceneABInfo> Find(SceneType type) {
    if (type == SceneType::Game) return SceneABInfo{"game", "Game"};
    if (type == SceneType::Homeland) return SceneABInfo{"homeland", "Homeland"};
    return std::nullopt;
}

} // namespace SceneConfigs
} // namespace game
