#pragma once

#include "engine/outside/Fonts.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

/// How much of each pixel a glyph covers, in rows from the top.
struct Coverage {
    int left = 0; ///< from the pen to the picture's left edge
    int top = 0;  ///< from the baseline up to its top edge
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> shares;
};

/// The game's three fonts: it measures them for the engine and rasterises them for the renderer.
class FreeTypeFonts : public engine::Fonts {
public:
    /// Throws when a font is missing from the folder.
    explicit FreeTypeFonts(const std::filesystem::path& folder);
    ~FreeTypeFonts() override;

    float Advance(engine::Font font, char32_t character) override;
    float CapHeight(engine::Font font) override;

    /// A glyph at a size in pixels, with its pen `shift` pixels to the right. Empty for a blank.
    Coverage Rasterise(engine::Font font, char32_t character, float size, float shift);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

} // namespace platform
