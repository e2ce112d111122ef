#pragma once

#include "assetbuilder/audio/Studio.h"

namespace assetbuilder {

/// A score in ABC notation, at one tempo throughout.
struct Tune {
    struct Performance {
        Studio::Take take;
        double seconds = 0; ///< to the end of the last bar; the take rings on after it
    };

    std::string abc;
    std::string file; ///< to blame for a slip, while the text is still that file's

    /// Throws when the tune states no tempo.
    Tune Varied(float speed, int semitones) const;
    /// Throws at the first slip in the notation, such as a bar of the wrong length.
    Performance Perform(Studio& studio) const;
};

} // namespace assetbuilder
