/*
 * Measures and draws glyphs with FreeType. The constructor loads one face for each font, and
 * Advance and Rasterise both go through Find, so a glyph is measured in the face that draws it.
 * Rasterise changes the size set in the shared face, but Advance reads unscaled font units and is
 * not affected.
 */
#include "platform/FreeTypeFonts.h"

#include "platform/Owner.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

using engine::Font;

namespace {

constexpr std::array kFiles{"text.otf", "heavy.otf", "title.otf"};
constexpr float kLargestHintedSize = 32;

// FreeType counts in 64ths of a pixel, so 1.5 becomes 96.
FT_Pos Fixed(float pixels) {
    return std::lround(pixels * 64);
}

} // namespace

struct FreeTypeFonts::Faces {
    /// The face that has the character, and its number there.
    std::pair<FT_Face, FT_UInt> Find(Font font, char32_t character) const {
        FT_Face face = faces[std::size_t(font)].get();
        const FT_UInt index = FT_Get_Char_Index(face, character);
        // Index 0 means that the face lacks the character. The other fonts then fall back to Text,
        // while Text returns the 0 itself, which ends the recursion.
        return index != 0 || font == Font::Text ? std::pair(face, index) : Find(Font::Text, character);
    }

    // Declared before the faces so that it is destroyed after them; closing the library first
    // would free them too early.
    Owner<FT_LibraryRec_, FT_Done_FreeType> library;
    std::array<Owner<FT_FaceRec, FT_Done_Face>, kFiles.size()> faces;
    std::array<float, kFiles.size()> capHeights{};
};

FreeTypeFonts::FreeTypeFonts(const std::filesystem::path& folder) : faces_(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    faces_->library.reset(library);
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        const std::string file = folder / kFiles[i];
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) throw std::runtime_error("cannot read the font " + file);
        faces_->faces[i].reset(face);
        // A capital H stands for the font: 700 units in a face of 1000 to the em give 0.7.
        FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
        faces_->capHeights[i] = float(face->glyph->metrics.horiBearingY) / float(face->units_per_EM);
    }
}

FreeTypeFonts::~FreeTypeFonts() = default;

float FreeTypeFonts::Advance(Font font, char32_t character) {
    const auto [face, index] = faces_->Find(font, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return float(advance) / float(face->units_per_EM);
}

float FreeTypeFonts::CapHeight(Font font) {
    return faces_->capHeights[std::size_t(font)];
}

Coverage FreeTypeFonts::Rasterise(Font font, char32_t character, float size, float shift) {
    const auto [face, index] = faces_->Find(font, character);
    const FT_Int32 hinting = size <= kLargestHintedSize ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    // With the resolutions left at 0 FreeType assumes 72 dpi, so that a point is a pixel.
    if (FT_Set_Char_Size(face, 0, Fixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(face, index, hinting | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_GlyphSlot glyph = face->glyph;
    // Moving the outline before it is rendered lets a fraction of a pixel change the edges'
    // coverage.
    FT_Outline_Translate(&glyph->outline, Fixed(shift), 0);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = glyph->bitmap;
    Coverage coverage{glyph->bitmap_left, glyph->bitmap_top, int(bitmap.width), int(bitmap.rows)};
    coverage.shares.reserve(std::size_t{bitmap.width} * bitmap.rows);
    // Copied row by row, since `pitch` may be larger than the width.
    for (std::ptrdiff_t row = 0; row < coverage.height; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, std::back_inserter(coverage.shares));
    return coverage;
}

} // namespace platform
