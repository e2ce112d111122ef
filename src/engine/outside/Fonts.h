#pragma once

#include "engine/core/Service.h"

#include <cstdint>

namespace engine {

enum class Font : std::uint8_t {
    Text,  ///< M PLUS 2 Bold, for sentences
    Heavy, ///< M PLUS 2 Black, for numbers and labels
    Title  ///< Cherry Bomb
};

/// Measures type, so that text is laid out alike with and without a renderer. All lengths are shares of the font
/// size. A character that a font lacks is taken from `Font::Text`.
class Fonts : public Service<Fonts> {
public:
    virtual ~Fonts() = default;

    virtual float Advance(Font font, char32_t character) = 0;
    /// The height of the capitals, by which a line is centred.
    virtual float CapHeight(Font font) = 0;
};

} // namespace engine
