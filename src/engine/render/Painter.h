#pragma once

#include "engine/render/DrawList.h"

#include <span>

namespace engine {

struct NodeData;

/// Walks canvases and lets each visible graphic add itself to a draw list, in its node's own space.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        float alpha = 1;
    };

    /// Empties the list.
    Painter(DrawList& list, Vec2 screenSize);

    void DrawCanvas(const NodeData& root);

    /// Sets what the following shapes are painted with.
    void Use(const Texture* texture, Color color, bool additive = false, const Material* material = nullptr);
    void Quad(const std::array<Corner, 4>& corners);
    void Box(const Rect& rect, const Rect& uv);
    /// The ellipse within `rect`, with a soft edge.
    void Ellipse(const Rect& rect, const Rect& uv);
    /// The part of `rect` that a hand sweeps from 12 o'clock; negative turns are clockwise.
    void Sector(const Rect& rect, const Rect& uv, float turns);

    /// Stores glyphs for the passes of `Type` that follow.
    void UseGlyphs(std::span<const DrawList::Glyph> glyphs);
    /// `size` and `outline` are in the node's units.
    void Type(Font font, float size, Vec2 origin, float outline, Color color);

private:
    void DrawNode(const NodeData& node, const Transform& transform, const Rect& rect, Color tint);

    DrawList& list_;
    Rect clip_;
    float canvasScale_ = 1;
    Transform transform_;
    Color tint_;

    const Texture* texture_ = nullptr;
    const Material* material_ = nullptr;
    Color color_;
    bool additive_ = false;
    std::uint32_t firstGlyph_ = 0;
};

} // namespace engine
