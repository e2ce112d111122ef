#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"
#include "platform/render/Gl.h"

#include <span>

namespace platform {

/// A premultiplied picture followed by its smaller mipmap levels.
using Mipmaps = std::vector<engine::Bitmap>;

/// A mipmapped array texture. A picture that stands alone is an array of one, so one shader draws everything.
class TextureArray {
public:
    /// Deeper levels would blend the neighbours in an atlas.
    static constexpr int kLevels = 3;

    static Mipmaps MakeMipmaps(engine::Bitmap picture);

    TextureArray(int width, int height, int layers);

    GLuint Name() const { return texture_; }
    /// (x, y) is from the top left, and a whole pixel at every level.
    void Upload(const Mipmaps& picture, int layer, int x = 0, int y = 0);
    /// Adds layers, and keeps the pictures.
    void Grow(int layers);

private:
    gl::Texture texture_;
    int width_;
    int height_;
    int layers_;
};

/// Where a picture lies in a `TextureArray`.
struct Region {
    /// The texture coordinates of a point given in shares of the picture, from its bottom left.
    engine::Vec2 At(engine::Vec2 share) const { return origin + size * share; }

    const TextureArray* texture = nullptr;
    int layer = 0;
    engine::Vec2 origin{0, 1};
    engine::Vec2 size{1, -1}; ///< rows are stored from the top
    std::uint32_t lease = 0;  ///< which tenant of a shared layer this was
};

} // namespace platform
