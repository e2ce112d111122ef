#pragma once

#include "engine/core/Process.h"

#include <string>
#include <string_view>

namespace game {

/// The texts that are packaged with the game and can be read from its first frame, without waiting for the loader.
class ResourcesUtils : public engine::Singleton<ResourcesUtils> {
public:
    /// Empty when there is no such text.
    std::string Load(std::string_view path) const;
};

} // namespace game
