#pragma once

#include "platform/render/GlyphCache.h"
#include "platform/render/Mesh.h"
#include "platform/render/TextureCache.h"

namespace platform {

/// Turns draw lists into meshes, and owns the textures that those are drawn from, at one level of detail.
class MeshBuilder {
public:
    /// The decoder sets that level.
    MeshBuilder(FreeTypeFonts& fonts, TextureDecoder decoder)
        : pages_(decoder.PageSide()), textures_(pages_, std::move(decoder)), glyphs_(pages_, fonts) {}

    int PageSide() const { return pages_.Side(); }
    const TextureCache& Textures() const { return textures_; }

    const Mesh& Build(const engine::DrawList& list, engine::Vec2 outputSize);

private:
    void AddQuads(std::span<const engine::DrawList::Quad> quads, const engine::DrawList::Run& run);
    void AddGlyphs(std::span<const engine::DrawList::Glyph> glyphs, const engine::DrawList::Type& type);

    PageCache pages_;
    TextureCache textures_;
    GlyphCache glyphs_;
    Mesh mesh_;
    engine::Vec2 scale_{1}; // from the screen to the output
    engine::Rect clip_;
};

} // namespace platform
