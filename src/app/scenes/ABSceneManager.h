#pragma once

#include "app/scenes/SceneConfigs.h"
#include "engine/core/Process.h"

namespace game {

/// Switches between the main scene and the homeland behind the curtain. A switch that is refused, because another is
/// under way, shows no curtain.
class ABSceneManager : public engine::Singleton<ABSceneManager> {
public:
    void GoGame() { GoToScene(SceneConfigs::SceneType::Game); }
    void GoHomeland() { GoToScene(SceneConfigs::SceneType::Homeland); }
    void GoToScene(SceneConfigs::SceneType sceneType);
};

} // namespace game
