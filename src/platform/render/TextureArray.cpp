/*
 * Builds short mipmap chains on the CPU and keeps them in an immutable array texture. LevelsOf
 * sets the depth of both the chains and the storage, so the two have to go on using it together.
 * Since the storage can't be resized, growing means copying each layer into a larger texture.
 */
#include "platform/render/TextureArray.h"

#include "platform/render/Pixels.h"

#include <bit>

namespace platform {

namespace {
// The bit width of the longer side counts the halvings down to one pixel, itself included: 1 gives
// 1, 2 gives 2, and 4 or more reaches the cap of 3.
int LevelsOf(int width, int height) {
    return std::min<int>(TextureArray::kLevels, std::bit_width(unsigned(std::max(width, height))));
}
} // namespace

Mipmaps TextureArray::MakeMipmaps(engine::Bitmap picture) {
    const int count = LevelsOf(picture.width, picture.height);
    Mipmaps levels;
    levels.push_back(std::move(picture));
    while (std::ssize(levels) < count) levels.push_back(pixels::Halved(levels.back()));
    return levels;
}

TextureArray::TextureArray(int width, int height, int layers) : width_(width), height_(height), layers_(layers) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, LevelsOf(width, height), GL_RGBA8, width, height, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The offset is shifted per level, so with three levels x and y have to be multiples of 4: x = 8
// lands at 8, 4 and 2.
void TextureArray::Upload(const Mipmaps& picture, int layer, int x, int y) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    for (int level = 0; level < std::ssize(picture); ++level) {
        const engine::Bitmap& bitmap = picture[level];
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, x >> level, y >> level, layer, bitmap.width, bitmap.height, 1,
                        GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

void TextureArray::Grow(int layers) {
    // Its constructor leaves the new texture bound, and that binding is the target of the copies
    // below. There must be at least as many layers as before. Names read from Name() earlier are
    // stale afterwards.
    TextureArray larger(width_, height_, layers);
    const gl::Framebuffer source;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    for (int layer = 0; layer < layers_; ++layer) {
        for (int level = 0; level < LevelsOf(width_, height_); ++level) {
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture_, level, layer);
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, 0, 0, width_ >> level, height_ >> level);
        }
    }
    *this = std::move(larger);
}

} // namespace platform
