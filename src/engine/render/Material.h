#pragma once

#include "engine/assets/Texture.h"

#include <array>
#include <map>
#include <string>

namespace engine {

/// A shader of the renderer's, by name, with values for its named properties.
struct Material {
    std::string shader;
    std::map<std::string, float, std::less<>> reals;
    std::map<std::string, std::array<float, 4>, std::less<>> vectors; ///< colours too
    std::map<std::string, TexturePtr, std::less<>> textures;
};

} // namespace engine
