#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// A sound or a piece of music in a bundle. Its data is read only when it is played.
struct AudioClip {
    std::string name;
    float seconds = 0;
    std::function<std::string()> readOgg; ///< gives nothing when the bundle is damaged
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
