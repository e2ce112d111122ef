#pragma once

#include "engine/scene/Node.h"

/// Puts the main scene together: which controller gets which panel, and what starts in which order.
namespace game::MainScene {

/// Binds every panel under the UI root, other than the round screen itself, to its controller.
void UIInit(const engine::Node& uiRoot);
/// What is done at the scene's first start only.
void GameStartOnce();
/// Starts the game for the signed-in player: daily features, lobby, then the tutorial or the pop-ups.
void GameStart(bool isReLogin);

} // namespace game::MainScene
