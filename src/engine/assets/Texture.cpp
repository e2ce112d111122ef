/*
 * Builds textures from pixels or encoded bytes, and encodes them back to PNG. Each texture holds a
 * loader instead of pixels, so all of these meet in `Pixels`.
 */
#include "engine/assets/Texture.h"

#include "engine/outside/ImageCodec.h"

namespace engine {

Texture::Texture(Kind kind, int width, int height, Loader loader)
    : kind_(kind), width_(width), height_(height), loader_(std::move(loader)) {}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
    const int width = bitmap.width;
    const int height = bitmap.height;
    // The bitmap moves into the loader, which returns a copy at each call and keeps its own.
    return std::make_shared<Texture>(Kind::Loose, width, height, [bitmap = std::move(bitmap)] { return bitmap; });
}

TexturePtr Texture::Decode(std::string_view bytes) {
    auto bitmap = ImageCodec::Get().Decode(bytes);
    return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

std::string Texture::EncodePng() const {
    const auto bitmap = Pixels();
    return bitmap ? ImageCodec::Get().EncodePng(*bitmap) : std::string();
}

} // namespace engine
