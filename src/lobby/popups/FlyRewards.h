#pragma once

#include "engine/core/OneShot.h"

namespace game {

/// Flies the cash (cents) into the top bar and then the diamonds, each only if there is any. `call` runs after the
/// last.
void FlyRewards(int cash, int diamonds, engine::Action call = {});

} // namespace game
