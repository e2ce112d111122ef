#pragma once

#include "engine/core/Math.h"
#include "engine/outside/Fonts.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Texture;
struct Material;

/// One frame's picture, back to front, in screen pixels from the bottom left. It is refilled each frame without
/// allocating, and its pointers hold only until the scene changes again.
struct DrawList {
    /// Premultiplied, so a colour with no alpha adds light.
    using Rgba = std::array<std::uint8_t, 4>;

    struct Vertex {
        Vec2 position;
        Vec2 uv; ///< from the texture's bottom left
        Rgba color;
    };

    /// Corners in order round the edge; a triangle repeats one.
    using Quad = std::array<Vertex, 4>;

    struct Glyph {
        char32_t character;
        Vec2 pen; ///< on the baseline, in font sizes from the run's origin
    };

    /// How a run of glyphs is drawn. The passes of one text (shadow, outline, face) are runs over the same glyphs.
    struct Type {
        Font font = Font::Text;
        Transform transform; ///< from font sizes to the screen
        float pixelSize = 0; ///< the font size to rasterise for, in screen pixels; steady while the text bounces
        float outline = 0;   ///< how far the shapes are grown, with round corners, in font sizes
        Rgba color{};
    };

    /// A range of `quads` or of `glyphs` that is drawn alike.
    struct Run {
        enum class Kind { Quads, Glyphs };

        Kind kind = Kind::Quads;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        Rect clip;
        const Texture* texture = nullptr; ///< quads; none is plain white
        const Material* material = nullptr;
        Type type; ///< glyphs
    };

    Vec2 screenSize{0};
    float seconds = 0; ///< for shaders that move
    std::vector<Run> runs;
    std::vector<Quad> quads;
    std::vector<Glyph> glyphs;
};

} // namespace engine
