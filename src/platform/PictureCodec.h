#pragma once

#include "engine/outside/ImageCodec.h"

namespace platform {

/// Reads and writes PNG and JPEG. A picture's size is checked before any room is made for it.
class PictureCodec : public engine::ImageCodec {
public:
    std::optional<engine::Bitmap> Decode(std::string_view bytes) const override;
    std::string EncodePng(const engine::Bitmap& bitmap) const override;
    std::string EncodeJpeg(const engine::Bitmap& bitmap, int quality) const override;
};

} // namespace platform
