/*
 * Finds a glyph in the map or rasterises it, grows its outline, and adds it to the pages as a
 * white picture. The pages may give a glyph's layer to something else, so Find checks the region
 * of a known glyph and makes it again if that is gone. Blanks are kept as empty entries and not
 * tried again.
 */
#include "platform/render/GlyphCache.h"

#include "platform/render/Pixels.h"

#include <cmath>

namespace platform {

using engine::Vec2;

float GlyphCache::SizeFor(float wanted, float outlineShare) const {
    const float largest = float(pages_.Side()) / 2 / (1 + 2 * outlineShare);
    // Sizes are rounded to the step: 23.3 becomes 23.5, and 101 becomes 102.
    const float step = wanted < 24 ? 0.5f : wanted < 100 ? 1.0f : 2.0f;
    return std::max(std::round(std::min(wanted, largest) / step) * step, 1.0f);
}

const GlyphCache::Glyph* GlyphCache::Find(const Key& key) {
    constexpr std::size_t kSweepEvery = 2048;
    // Without this, entries whose layer was taken would pile up.
    if (glyphs_.size() >= sweepAt_) {
        std::erase_if(glyphs_, [&](const auto& each) { return !each.second || !pages_.Holds(each.second->region); });
        sweepAt_ = glyphs_.size() + kSweepEvery;
    }
    const auto [found, isNew] = glyphs_.try_emplace(key);
    std::optional<Glyph>& glyph = found->second;
    if (isNew || (glyph && !pages_.Use(glyph->region))) glyph = Make(key);
    return glyph ? &*glyph : nullptr;
}

std::optional<GlyphCache::Glyph> GlyphCache::Make(const Key& key) {
    Coverage shape = fonts_.Rasterise(key.font, key.character, key.size, key.shift);
    if (shape.shares.empty()) return std::nullopt;
    if (key.outline > 0) shape = pixels::Grown(shape, key.outline);
    const engine::Bitmap picture = pixels::InWhite(shape);
    if (std::max(picture.width, picture.height) > pages_.ScrapLimit()) return std::nullopt;
    // InWhite adds a clear pixel on each side, hence the ones.
    const Vec2 corner(shape.left - 1, shape.top - shape.height - 1);
    return Glyph{pages_.AddScrap(picture), engine::Rect::FromSize(corner, Vec2(picture.width, picture.height))};
}

std::size_t GlyphCache::Hash::operator()(const Key& key) const {
    std::size_t hash = key.character * 4 + std::size_t(key.font);
    // Lengths come in quarters or coarser, so four times them is whole.
    for (const float length : {key.size, key.outline, key.shift}) hash = hash * 8191 + std::size_t(length * 4);
    return hash;
}

} // namespace platform
