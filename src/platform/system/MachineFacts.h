#pragma once

#include "engine/outside/Device.h"

namespace platform {

/// What this computer says about itself now.
engine::DeviceFacts MachineFacts(std::string deviceId);

} // namespace platform
