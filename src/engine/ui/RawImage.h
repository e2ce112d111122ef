#pragma once

#include "engine/assets/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a whole texture, such as a background or a player's picture; nothing while it has none.
class RawImage : public Graphic {
public:
    TexturePtr GetTexture() const { return texture_; }
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }

    void Configure(Attributes& attributes) override;
    void Draw(Painter& painter, const Rect& rect) const override;

private:
    TexturePtr texture_;
    bool round_ = false;
    bool cover_ = false;
};

} // namespace engine
