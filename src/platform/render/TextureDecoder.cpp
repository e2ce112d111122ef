/*
 * Decodes textures in the background, keyed by address, and hands over each result once. Start
 * launches a job and Take waits for it and removes it, so a later Start of the same texture
 * decodes it anew.
 */
#include "platform/render/TextureDecoder.h"

#include "platform/render/Pixels.h"

namespace platform {

using engine::Texture;

namespace {

constexpr int kLongestSide = 4096;

Mipmaps Decode(const Texture& texture, int pageSide) {
    auto bitmap = texture.Pixels();
    if (!bitmap || bitmap->pixels.empty()) return {};
    pixels::Premultiply(*bitmap);
    if (pageSide < Texture::kPageSize) bitmap = pixels::Halved(*bitmap);
    while (std::max(bitmap->width, bitmap->height) > kLongestSide) bitmap = pixels::Halved(*bitmap);
    return TextureArray::MakeMipmaps(std::move(*bitmap));
}

} // namespace

void TextureDecoder::Start(const Texture& texture) {
    const auto [job, isNew] = underWay_.try_emplace(&texture);
    if (isNew) job->second = std::async(Decode, std::cref(texture), pageSide_);
}

Mipmaps TextureDecoder::Take(const Texture& texture) {
    // Launches the job if nobody has, so the extract below always finds one.
    Start(texture);
    return underWay_.extract(&texture).mapped().get();
}

} // namespace platform
