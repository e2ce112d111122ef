#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Binds the five common dialogs to a scene's copy of the layout "Tip". Every scene does so when it starts.
void BindTipPanels(const engine::Node& tip);

} // namespace game
