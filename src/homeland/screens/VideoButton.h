#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"

namespace game {

/// Gives a video button its listener, and has its "AdIcon" and "LoadingIcon" show whether a video is ready.
void BindVideoButton(const engine::Node& button, engine::Delegate<> listener);

/// Plays a rewarded video, and calls back only if it is watched through.
void WatchVideo(engine::Action watched);

} // namespace game
