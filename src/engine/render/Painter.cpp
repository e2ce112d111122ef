/*
 * Flattens a tree of nodes into the runs, quads and glyphs of a draw list. The walk carries
 * transform, tint and clip down from parent to child, and draws a node's graphic before its
 * children, which gives the order from back to front. A graphic calls back into the painter while
 * its node's transform and tint are set: Use before any quads, UseGlyphs before Type.
 */
#include "engine/render/Painter.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/NodeData.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace engine {

namespace {

// Just under half a step of an 8-bit channel: 255 / 512 + 0.5 is still below 1, so such an alpha
// would be stored as 0 anyway.
constexpr float kInvisible = 1.0f / 512;

DrawList::Rgba Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    // Rounds to the nearest step: full red at alpha 0.5 becomes {128, 0, 0, 128}, or {128, 0, 0,
    // 0} when additive.
    const auto byte = [](float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }; // NOLINT
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha)};
}

} // namespace

Painter::Painter(DrawList& list, Vec2 screenSize) : list_(list), clip_{Vec2(0), screenSize} {
    list.screenSize = screenSize;
    list.runs.clear();
    list.quads.clear();
    list.glyphs.clear();
}

void Painter::DrawCanvas(const NodeData& root) {
    canvasScale_ = root.canvas->ScaleFactor();
    DrawNode(root, root.canvas->WorldToScreen() * root.WorldTransform(), root.LocalRect(), kWhite);
}

void Painter::DrawNode(const NodeData& node, const Transform& transform, const Rect& rect, Color tint) {
    tint = tint * node.feedbackTint;
    tint.a *= node.opacity;
    // Children inherit the tint and the transform, so a node that is faded out or scaled to
    // nothing hides its whole subtree.
    if (tint.a < kInvisible || transform.Determinant() == 0) return;

    if (node.graphic && node.graphic->Enabled()) {
        transform_ = transform;
        tint_ = tint;
        node.graphic->Draw(*this, rect);
    }

    const Rect outerClip = clip_;
    // The node's own graphic is already drawn, so the mask cuts its descendants only. It is a
    // rectangle along the screen's axes, so a turned mask clips to its bounds.
    if (node.masks) clip_ = clip_.Intersection(transform.Bounds(rect));
    for (const auto& child : node.children) {
        if (!child->active) continue;
        Transform inner = transform * child->place.TransformIn(rect);
        // Scaling the axes but not the offset makes the child grow about its own origin.
        inner.x *= child->feedbackScale;
        inner.y *= child->feedbackScale;
        DrawNode(*child, inner, child->place.RectIn(rect), tint);
    }
    clip_ = outerClip;
}

void Painter::Use(const Texture* texture, Color color, bool additive, const Material* material) {
    texture_ = texture;
    material_ = material;
    // The tint is mixed in here and not in Quad, so a graphic has to call Use in each Draw or it
    // would paint with the last colour set.
    color_ = color * tint_;
    additive_ = additive;
}

void Painter::Quad(const std::array<Corner, 4>& corners) {
    if (color_.a < kInvisible) return;
    const DrawList::Rgba solid = Premultiplied(color_, additive_);
    DrawList::Quad quad;
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int i = 0; i < 4; ++i) {
        const Corner& corner = corners[i];
        const Vec2 at = transform_(corner.position);
        quad[i] = {at, corner.uv,
                   corner.alpha == 1 ? solid : Premultiplied(color_.WithAlpha(color_.a * corner.alpha), additive_)};
        bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)},
                  {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)}};
    }
    if (!bounds.Overlaps(clip_)) return;

    const DrawList::Run* last = list_.runs.empty() ? nullptr : &list_.runs.back();
    // Only the latest run may grow, since joining an earlier one would break the order from back
    // to front.
    if (!last || last->kind != DrawList::Run::Kind::Quads || last->texture != texture_ || last->material != material_ ||
        last->clip != clip_)
        list_.runs.push_back(
            {.first = std::uint32_t(list_.quads.size()), .clip = clip_, .texture = texture_, .material = material_});
    list_.quads.push_back(quad);
    ++list_.runs.back().count;
}

void Painter::Box(const Rect& rect, const Rect& uv) {
    if (rect.min.x == rect.max.x || rect.min.y == rect.max.y) return;
    Quad({{{rect.min, uv.min},
           {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
           {rect.max, uv.max},
           {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}});
}

void Painter::Ellipse(const Rect& rect, const Rect& uv) {
    constexpr int kSegments = 48;
    constexpr float kEdgePixels = 2;
    static const auto rim = [] {
        std::array<Vec2, kSegments + 1> points;
        for (int i = 0; i <= kSegments; ++i) points[i] = Direction(360.0f * float(i % kSegments) / kSegments);
        return points;
    }();

    const Rect onScreen = transform_.Bounds(rect);
    if (!onScreen.Overlaps(clip_)) return;
    // The radius of the opaque part, as a share of the width; the rest fades out over two pixels.
    // At 100 pixels wide it is 0.5 - 0.02 = 0.48, and at 4 or fewer it is 0.
    const float solid = std::max(0.5f - kEdgePixels / std::max(onScreen.Size().x, 1.0f), 0.0f);
    const auto corner = [&](int i, float radius, float alpha) {
        const Vec2 share = 0.5f + rim[i] * radius;
        return Corner{rect.At(share), uv.At(share), alpha};
    };
    for (int i = 0; i < kSegments; i += 2)
        Quad({corner(0, 0, 1), corner(i, solid, 1), corner(i + 1, solid, 1), corner(i + 2, solid, 1)});
    for (int i = 0; i < kSegments; ++i)
        Quad({corner(i, solid, 1), corner(i, 0.5f, 0), corner(i + 1, 0.5f, 0), corner(i + 1, solid, 1)});
}

void Painter::Sector(const Rect& rect, const Rect& uv, float turns) {
    const auto onEdge = [&](float degrees) {
        const Vec2 along = Direction(90 + std::copysign(degrees, turns));
        // Dividing by the larger component pushes the point out to the rectangle's edge, so 45
        // degrees lands exactly on a corner and the straight sides are kept.
        const Vec2 share = 0.5f + along * (0.5f / std::max(std::abs(along.x), std::abs(along.y)));
        return Corner{rect.At(share), uv.At(share)};
    };
    const float sweep = std::min(std::abs(turns), 1.0f) * 360;
    // 0.3 turns sweep 108 degrees: one full quarter, then one from 90 to 108 whose last two points
    // coincide. Zero turns draw nothing.
    for (int quarter = 0; float(quarter) * 90 < sweep; ++quarter) {
        const float from = float(quarter) * 90;
        Quad({Corner{rect.Centre(), uv.Centre()}, onEdge(from), onEdge(std::min(from + 45, sweep)),
              onEdge(std::min(from + 90, sweep))});
    }
}

void Painter::UseGlyphs(std::span<const DrawList::Glyph> glyphs) {
    // The glyphs are stored once, and each later call of Type draws everything from this index to
    // the end of the list, so several passes share them.
    firstGlyph_ = std::uint32_t(list_.glyphs.size());
    const auto first = glyphs.begin();
    list_.glyphs.insert(list_.glyphs.end(), first, glyphs.end());
}

void Painter::Type(Font font, float size, Vec2 origin, float outline, Color color) {
    color = color * tint_;
    const std::span glyphs = std::span(list_.glyphs).subspan(firstGlyph_);
    if (color.a < kInvisible || glyphs.empty()) return;

    const Transform transform = transform_ * Transform::From(origin, 0, Vec2(size));
    Rect extent{glyphs.front().pen, glyphs.front().pen};
    // Relies on glyphs that run from the top line down: the top stays that of the first glyph, and
    // the bottom is that of the latest.
    for (const auto& glyph : glyphs)
        extent = {{std::min(extent.min.x, glyph.pen.x), glyph.pen.y},
                  {std::max(extent.max.x, glyph.pen.x), extent.max.y}};
    if (!transform.Bounds({extent.min - 0.5f, extent.max + 1.5f}).Overlaps(clip_)) return;

    // Bounces and pulses reuse the glyphs of the resting size; only text that is much enlarged gets finer ones.
    const float zoom = Length(transform_.y) / canvasScale_;
    // A zoom of 1.2 keeps the resting size, 1.5 doubles it and 3 triples it. The steps keep the
    // size steady while the zoom changes between them.
    const float detail = zoom > 2.5f ? 3.0f : zoom > 1.4f ? 2.0f : 1.0f;
    list_.runs.push_back(
        {.kind = DrawList::Run::Kind::Glyphs,
         .first = firstGlyph_,
         .count = std::uint32_t(glyphs.size()),
         .clip = clip_,
         .type = {font, transform, size * canvasScale_ * detail, outline / size, Premultiplied(color, false)}});
}

} // namespace engine
