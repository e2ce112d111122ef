#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture that never changes, shared by whatever shows it. One from a bundle knows only its size until a
/// renderer asks for its pixels.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Kind {
        AtlasPage, ///< kPageSize squared, holding many sprites
        Packaged,  ///< one picture from a bundle
        Loose      ///< made while the game runs
    };
    using Loader = std::function<std::optional<Bitmap>()>;

    static constexpr int kPageSize = 1024;

    Texture(Kind kind, int width, int height, Loader loader);

    static TexturePtr FromBitmap(Bitmap bitmap);
    /// Null for bytes that are no picture.
    static TexturePtr Decode(std::string_view bytes);

    Kind GetKind() const { return kind_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }

    /// Decodes anew at each call; nothing when the source is damaged. Safe on any thread.
    std::optional<Bitmap> Pixels() const { return loader_(); }
    /// Empty when the source is damaged.
    std::string EncodePng() const;

private:
    Kind kind_;
    int width_;
    int height_;
    Loader loader_;
};

} // namespace engine
