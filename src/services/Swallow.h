#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace game {

/// Runs a call into an outside service, whose failure must never stop the game.
template<class Call>
void Swallow(Call call) {
    try {
        call();
    } catch (const std::exception& failure) {
        engine::Log::Warning(std::string("an outside service failed: ") + failure.what());
    }
}

} // namespace game
