/*
 * Converts between PNG or JPEG files and bitmaps of four bytes to the pixel. Decode chooses the
 * format by the file's first bytes. Both decoders read the header, let RoomFor judge the size and
 * allocate, and only then decode the pixels, so an oversized picture costs no memory for them.
 * Failure gives an empty optional when decoding and an empty string when encoding.
 */
#include "platform/PictureCodec.h"

#include "platform/Owner.h"

#include <png.h>
#include <sys/mman.h>
#include <turbojpeg.h>
#include <unistd.h>

namespace platform {

using engine::Bitmap;

namespace {

constexpr std::int64_t kLongestSide = 8192;
constexpr std::int64_t kMostPixels = 25'000'000; // a good camera's photo

using Jpeg = Owner<void, tjDestroy>;

/// Touching a picture's fresh memory page by page takes longer than decoding it, so it is all asked for at once.
std::vector<std::uint8_t> FreshBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count);
    const auto pageSize = std::size_t(getpagesize());
    void* start = bytes.data();
    // `align` moves `start` up to a page boundary and takes the skipped bytes off `room`; it fails
    // if no whole page is left. With pages of 4096, 10000 bytes that begin 96 before a boundary
    // leave 9904, of which 8192 are advised. The results are ignored, since these are only hints.
    if (std::size_t room = count; std::align(pageSize, pageSize, start, room))
        for (const int advice : {MADV_HUGEPAGE, MADV_POPULATE_WRITE})
            madvise(start, room / pageSize * pageSize, advice);
    // Stays within the reserved capacity, so the prepared memory is not exchanged for new.
    bytes.resize(count);
    return bytes;
}

std::optional<Bitmap> RoomFor(std::int64_t width, std::int64_t height) {
    // Both limits are needed: 8192 by 8192 passes the first but has 67 million pixels. The largest
    // bitmap takes 100 MB.
    if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide || width * height > kMostPixels)
        return std::nullopt;
    return Bitmap{int(width), int(height), FreshBytes(4 * width * height)};
}

std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Frees libpng's reading state on each way out; `image` itself stays on the stack.
    const Owner<png_image, png_image_free> reading(&image);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    // Without this, libpng would take a 16-bit file that states no gamma as linear, and its
    // colours would come out wrong.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    auto bitmap = RoomFor(image.width, image.height);
    if (!bitmap || !png_image_finish_read(&image, nullptr, bitmap->pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
    const Jpeg jpeg(tjInitDecompress());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, sampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(jpeg.get(), data, bytes.size(), &width, &height, &sampling, &colorSpace) != 0)
        return std::nullopt;
    auto bitmap = RoomFor(width, height);
    // The flag makes a progressive JPEG with an excessive number of scans fail, as a small file
    // could otherwise take very long to decode.
    if (!bitmap || tjDecompress2(jpeg.get(), data, bytes.size(), bitmap->pixels.data(), width, 0, height, TJPF_RGBA,
                                 TJFLAG_LIMITSCANS) != 0)
        return std::nullopt;
    return bitmap;
}

} // namespace

std::optional<Bitmap> PictureCodec::Decode(std::string_view bytes) const {
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes);
    return std::nullopt;
}

std::string PictureCodec::EncodePng(const Bitmap& bitmap) const {
    if (bitmap.pixels.empty()) return {};
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(bitmap.width),
                    .height = png_uint_32(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    // Whole screens are worth more time saved than bytes.
    if (bitmap.width * bitmap.height > 1'000'000) image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the file, so one write is enough. The call then puts the real length into
    // `size`, and the string is cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) return {};
    return file.substr(0, size);
}

std::string PictureCodec::EncodeJpeg(const Bitmap& bitmap, int quality) const {
    const Jpeg jpeg(tjInitCompress());
    unsigned char* data = nullptr;
    unsigned long size = 0;
    const int result = tjCompress2(jpeg.get(), bitmap.pixels.data(), bitmap.width, 0, bitmap.height, TJPF_RGBA, &data,
                                   &size, TJSAMP_420, quality, 0);
    // The library allocated this buffer because `data` was null. It is owned before the result is
    // looked at, so a failure frees it too.
    const Owner<unsigned char, tjFree> file(data);
    return result == 0 ? std::string(data, data + size) : std::string();
}

} // namespace platform
