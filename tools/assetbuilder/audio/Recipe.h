#pragma once

#include "assetbuilder/audio/Tune.h"
#include "assetbuilder/support/Cache.h"

#include <optional>

namespace assetbuilder {

/// How one sound or one piece of music is made, and at what level.
struct Recipe {
    struct Layer {
        enum class Kind { Synth, Speech, Notes };

        Kind kind = Kind::Synth;
        std::string source;
        std::string effects;
        float gain = 0; ///< of its peak, in decibels against the other layers'
        std::vector<float> times{0};
    };

    std::string at;
    std::optional<Tune> loop; ///< music; else the layers make a sound
    std::vector<Layer> layers;
    std::string effects;
    float gain = 0; ///< in decibels against the usual level of its kind

    /// The Ogg file in the cache, made now unless it was there.
    std::filesystem::path Render(const Cache& cache) const;
};

} // namespace assetbuilder
