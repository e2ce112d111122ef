#pragma once

#include "platform/Options.h"

#include <functional>

namespace host {

/// The `main` of the game and of its tools: sets the process up, reads the settings and runs `body`. Whatever stops
/// the program becomes one line on standard error and a failing exit code.
int RunProgram(int argc, const char* const* argv, platform::Options::Program program,
               const std::function<void(const platform::Options&)>& body);

} // namespace host
