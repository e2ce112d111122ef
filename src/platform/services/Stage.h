#pragma once

#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"

/// What the stand-ins for the outside services need of the running engine.
namespace platform::stage {

/// Runs `call` in the next frame, as a real service's answer would come later, whatever the scenes do meanwhile.
void Later(engine::Action call);

/// Puts up a layout that has a canvas of its own and outlasts the scene. The caller destroys it.
engine::Node Open(std::string_view layout);

} // namespace platform::stage
