#pragma once

#include "engine/assets/Texture.h"
#include "platform/render/TextureArray.h"

#include <future>
#include <unordered_map>

namespace platform {

/// Turns the engine's textures into mipmaps, each on a thread of its own. It needs no OpenGL, so it can begin before
/// there is a window; then it passes to the texture cache.
class TextureDecoder {
public:
    /// Textures are reduced as much as it takes to give an atlas page that side.
    explicit TextureDecoder(int pageSide) : pageSide_(pageSide) {}

    int PageSide() const { return pageSide_; }

    /// The texture has to live until it is taken, or this is destroyed. Starting it again does nothing.
    void Start(const engine::Texture& texture);
    /// Waits for it. Empty for one that is damaged.
    Mipmaps Take(const engine::Texture& texture);

private:
    int pageSide_;
    std::unordered_map<const engine::Texture*, std::future<Mipmaps>> underWay_;
};

} // namespace platform
