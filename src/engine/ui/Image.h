#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Material;

/// Shows a sprite: stretched, nine-sliced when it has borders, or filled in part. With no sprite it is a plain fill
/// if its layout gave it a colour, and else shows nothing.
class Image : public Graphic {
public:
    /// The edge from which the filled part grows, or its way round from 12 o'clock.
    enum class Fill { Left, Right, Bottom, Top, Clockwise, Anticlockwise, None };

    Sprite GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    void SetFill(Fill fill) { fill_ = fill; }
    float FillAmount() const { return amount_; }
    void SetFillAmount(float amount) { amount_ = Clamp01(amount); }

    void SetMaterial(std::shared_ptr<const Material> material) { material_ = std::move(material); }

    void Configure(Attributes& attributes) override;
    void Draw(Painter& painter, const Rect& rect) const override;

private:
    Rect FilledShare() const;
    void DrawSliced(Painter& painter, const Rect& rect) const;

    Sprite sprite_;
    std::shared_ptr<const Material> material_;
    Fill fill_ = Fill::None;
    float amount_ = 1;
    bool plain_ = false;
    bool keepAspect_ = false;
    bool round_ = false;
};

} // namespace engine
