#pragma once

#include "engine/assets/Texture.h"

namespace engine {

/// A part of a texture, as a value. An empty one tests false.
struct Sprite {
    /// The edges that keep their size when a nine-slice image stretches, in layout units.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;

        bool operator==(const Border&) const = default;
    };

    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}}; ///< shares of the texture's size, from its bottom left
    Vec2 size{0};            ///< its own size in layout units
    Border border;

    /// All of a texture, one unit to the pixel.
    static Sprite Of(const TexturePtr& texture) {
        return texture ? Sprite{.texture = texture, .size = texture->Size()} : Sprite{};
    }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

} // namespace engine
