#pragma once

#include "platform/FreeTypeFonts.h"
#include "platform/render/PageCache.h"

#include <unordered_map>

namespace platform {

/// Rasterises glyphs when they are first drawn, and keeps them among the page cache's scraps.
class GlyphCache {
public:
    /// All lengths are in pixels. Values come in steps, so that texts of nearly one size share their glyphs.
    struct Key {
        engine::Font font;
        char32_t character;
        float size;
        float outline;
        float shift; ///< of the pen, within its pixel

        bool operator==(const Key&) const = default;
    };

    struct Glyph {
        Region region;
        engine::Rect box; ///< in pixels from the pen
    };

    GlyphCache(PageCache& pages, FreeTypeFonts& fonts) : pages_(pages), fonts_(fonts) {}

    /// The step for a wanted size, at which a glyph still fits a page.
    float SizeFor(float wanted, float outlineShare) const;
    /// Null for a blank. Good until the next call.
    const Glyph* Find(const Key& key);

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    std::optional<Glyph> Make(const Key& key);

    PageCache& pages_;
    FreeTypeFonts& fonts_;
    std::unordered_map<Key, std::optional<Glyph>, Hash> glyphs_;
    std::size_t sweepAt_ = 0;
};

} // namespace platform
