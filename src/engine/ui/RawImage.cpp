/*
 * Draws one texture as a box or an ellipse, either stretched to the rectangle or cropped to keep
 * its proportions. Configure takes the texture from a sprite and gives the node that sprite's
 * size.
 */
#include "engine/ui/RawImage.h"

#include "engine/layout/Attributes.h"
#include "engine/render/Painter.h"

namespace engine {

void RawImage::Configure(Attributes& attributes) {
    Graphic::Configure(attributes);
    attributes.Read("round", round_);
    attributes.Read("cover", cover_);
    if (Sprite sprite; attributes.Read("texture", sprite) && sprite) {
        // Draw measures its uv over the whole texture, so a page of an atlas would show the
        // neighbouring sprites too.
        if (sprite.texture->GetKind() == Texture::Kind::AtlasPage)
            attributes.Reject("texture", "a sprite that lies in an atlas");
        texture_ = sprite.texture;
        GetNode().SetSize(sprite.size);
    }
}

void RawImage::Draw(Painter& painter, const Rect& rect) const {
    if (!texture_) return;
    Vec2 shown(1);
    // The side that needs the larger zoom is shown whole and the other is cropped equally at both
    // ends. A 200 by 100 texture in a 100 by 100 rectangle has zoom (0.5, 1), so uv starts at 0.25
    // and is 0.5 wide. The tests for zero prevent a division by zero.
    if (const Vec2 zoom = rect.Size() / texture_->Size(); cover_ && zoom.x > 0 && zoom.y > 0)
        shown = zoom / std::max(zoom.x, zoom.y);
    const Rect uv = Rect::FromSize((1.0f - shown) * 0.5f, shown);

    painter.Use(texture_.get(), GetColor(), Additive());
    if (round_)
        painter.Ellipse(rect, uv);
    else
        painter.Box(rect, uv);
}

} // namespace engine
