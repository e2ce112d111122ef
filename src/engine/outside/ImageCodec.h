#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/core/Service.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Reads and writes picture files. Safe on any thread.
class ImageCodec : public Service<ImageCodec> {
public:
    virtual ~ImageCodec() = default;

    /// Nothing for bytes that are no picture, or one that is absurdly large.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) const = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
    virtual std::string EncodeJpeg(const Bitmap& bitmap, int quality) const = 0;
};

} // namespace engine
