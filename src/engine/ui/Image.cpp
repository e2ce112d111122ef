/*
 * Draws a sprite or a plain colour as a sector, an ellipse, nine slices or a box. `Draw` settles
 * the rectangle first, then gives the painter texture and colour, then picks the shape. Fills from
 * an edge cut the rectangle through `FilledShare`, while those that go round pass the amount on as
 * a signed share of a turn.
 */
#include "engine/ui/Image.h"

#include "engine/layout/Attributes.h"
#include "engine/render/Painter.h"

namespace engine {

namespace {
// `share` runs from 0 to 1 on both axes. Cutting the rectangle and the texture by the same share
// uncovers a sprite instead of squeezing it.
Rect Part(const Rect& whole, const Rect& share) {
    return {whole.At(share.min), whole.At(share.max)};
}
} // namespace

void Image::SetNativeSize() {
    if (sprite_) GetNode().SetSize(sprite_.size);
}

void Image::Configure(Attributes& attributes) {
    Graphic::Configure(attributes);
    // Naming a sprite rules out the plain fill, so if `sprite_` is empty all the same, `Draw`
    // shows nothing.
    plain_ = attributes.Has("color") && attributes.Take("sprite").value_or("").empty();
    if (attributes.Read("sprite", sprite_)) SetNativeSize();
    attributes.Read("keep-aspect", keepAspect_);
    attributes.Read("round", round_);
    attributes.Read("amount", amount_);
    attributes.Choose("fill", fill_, {"left", "right", "bottom", "top", "clockwise", "anticlockwise", "none"});
}

Rect Image::FilledShare() const {
    switch (fill_) {
    case Fill::Left: return {{0, 0}, {amount_, 1}};
    // An amount of 0.25 gives the stretch from 0.75 to 1, so the right edge stays put.
    case Fill::Right: return {{1 - amount_, 0}, {1, 1}};
    case Fill::Bottom: return {{0, 0}, {1, amount_}};
    case Fill::Top: return {{0, 1 - amount_}, {1, 1}};
    default: return {{0, 0}, {1, 1}};
    }
}

void Image::Draw(Painter& painter, const Rect& nodeRect) const {
    if (!sprite_ && !plain_) return;
    Rect rect = nodeRect;
    if (keepAspect_ && sprite_) {
        // The smaller ratio wins: a sprite of 100 by 50 in a node of 200 by 200 has ratios 2 and
        // 4, and is drawn 200 by 100 in the middle.
        const Vec2 room = rect.Size() / sprite_.size;
        const Vec2 size = sprite_.size * std::min(room.x, room.y);
        rect = Rect::FromSize(rect.Centre() - size * 0.5f, size);
    }

    painter.Use(sprite_.texture.get(), GetColor(), Additive(), material_.get());
    if (fill_ == Fill::Clockwise || fill_ == Fill::Anticlockwise)
        painter.Sector(rect, sprite_.uv, fill_ == Fill::Clockwise ? -amount_ : amount_);
    else if (round_)
        painter.Ellipse(rect, sprite_.uv);
    else if (sprite_.border != Sprite::Border{})
        DrawSliced(painter, Part(rect, FilledShare()));
    else
        painter.Box(Part(rect, FilledShare()), Part(sprite_.uv, FilledShare()));
}

void Image::DrawSliced(Painter& painter, const Rect& rect) const {
    const Vec2 low{sprite_.border.left, sprite_.border.bottom};
    const Vec2 high{sprite_.border.right, sprite_.border.top};
    const Vec2 size = rect.Size();
    // A fill amount of 0 ends here.
    if (size.x <= 0 || size.y <= 0) return;

    // Borders that don't fit shrink, both ways alike, so that round corners stay round. A sprite with borders on one
    // axis only, such as a pill, is scaled to the node on the other.
    const Vec2 borders = low + high;
    // A pill of 60 by 40 with 20 at either side and none above or below, on a node 200 by 20, gets
    // 20 / 40 = 0.5. Its ends become 10 wide and keep their shape.
    float shrink = borders.y == 0 ? size.y / sprite_.size.y : borders.x == 0 ? size.x / sprite_.size.x : 1;
    for (const int axis : {0, 1})
        if (borders[axis] > 0) shrink = std::min(shrink, size[axis] / borders[axis]);

    // Four edges on each axis make three spans: the outer two keep the border's size, and the
    // middle one stretches over the rest.
    const Vec2 edges[] = {rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
    const Vec2 uvs[] = {sprite_.uv.min, sprite_.uv.At(low / sprite_.size), sprite_.uv.At(1.0f - high / sprite_.size),
                        sprite_.uv.max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            painter.Box({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                        {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
}

} // namespace engine
