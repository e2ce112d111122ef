/*
 * Walks a draw list's runs in order and adds their quads and glyphs to one mesh, in output pixels.
 * Build starts the pages' frame before anything is looked up, since the use of a layer is recorded
 * by frame. It refills the same mesh, so the previous result is overwritten. Pictures and glyphs
 * are given the same pages, which lets text and sprites share batches.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>

namespace platform {

using engine::DrawList;
using engine::Transform;
using engine::Vec2;

namespace {

/// Smaller type is placed to half a pixel, or its letters would stand unevenly.
constexpr float kSmallType = 40;

float Stepped(float value, float step) {
    return std::round(value / step) * step;
}

/// Whether text is upright and at the size that it is rasterised for.
bool IsAtRest(const DrawList::Type& type) {
    const Transform& t = type.transform;
    // For type of 50 pixels, each axis may be off by just under 0.1.
    const float tolerance = type.pixelSize * 0.002f;
    return engine::Length(t.x - Vec2(type.pixelSize, 0)) < tolerance &&
           engine::Length(t.y - Vec2(0, type.pixelSize)) < tolerance;
}

DrawList::Quad QuadOf(const engine::Rect& box, const Transform& place, DrawList::Rgba color) {
    // The corners go round the box, as the mesh's fan needs.
    const auto corner = [&](Vec2 share) { return DrawList::Vertex{place(box.At(share)), share, color}; };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

} // namespace

const Mesh& MeshBuilder::Build(const DrawList& list, Vec2 outputSize) {
    scale_ = outputSize / list.screenSize;
    pages_.BeginFrame();
    textures_.Prepare(list);
    mesh_.Clear();
    for (const DrawList::Run& run : list.runs) {
        clip_ = {run.clip.min * scale_, run.clip.max * scale_};
        if (run.kind == DrawList::Run::Kind::Quads)
            AddQuads(std::span(list.quads).subspan(run.first, run.count), run);
        else
            AddGlyphs(std::span(list.glyphs).subspan(run.first, run.count), run.type);
    }
    return mesh_;
}

void MeshBuilder::AddQuads(std::span<const DrawList::Quad> quads, const DrawList::Run& run) {
    const Region* region = textures_.Find(run.texture);
    if (!region) return;
    for (DrawList::Quad quad : quads) {
        for (DrawList::Vertex& corner : quad) corner.position *= scale_;
        mesh_.Add(quad, *region, run.material, clip_);
    }
}

void MeshBuilder::AddGlyphs(std::span<const DrawList::Glyph> glyphs, const DrawList::Type& type) {
    const float wanted = type.pixelSize * scale_.y;
    // Written so that NaN is turned away as well.
    if (!(wanted > 0)) return;
    const float size = glyphs_.SizeFor(wanted, type.outline);
    const Transform toOutput = Transform{{scale_.x, 0}, {0, scale_.y}} * type.transform;
    // Text at rest is laid pixel on pixel, which keeps it crisp; any other is filtered like a sprite.
    const bool onGrid = IsAtRest(type) && std::abs(size - wanted) <= 1;

    GlyphCache::Key key{.font = type.font, .size = size, .outline = Stepped(type.outline * size, 0.25f)};
    for (const DrawList::Glyph& each : glyphs) {
        // A glyph's box is in pixels at the rasterised size, so the axes are divided by that size.
        Transform place{toOutput.x / size, toOutput.y / size, toOutput(each.pen)};
        if (onGrid) {
            // A pen at 10.6 goes to 10.5 in small type, drawn at pixel 10 with a shift of 0.5; in
            // larger type it goes to 11 with none.
            const float x = Stepped(place.origin.x, wanted < kSmallType ? 0.5f : 1.0f);
            place = {.origin = {std::floor(x), std::round(place.origin.y)}};
            key.shift = x - place.origin.x;
        }
        key.character = each.character;
        if (const GlyphCache::Glyph* glyph = glyphs_.Find(key))
            mesh_.Add(QuadOf(glyph->box, place, type.color), glyph->region, nullptr, clip_);
    }
}

} // namespace platform
