/*
 * Prepares pictures on the CPU: premultiplies and halves bitmaps, surrounds them with copies of
 * their edge, and thickens a glyph's coverage or turns it into a white picture. Bitmaps hold four
 * bytes a pixel and coverage one. Reads beyond a bitmap give its nearest pixel, while those beyond
 * a shape give 0, and the loops lean on both at the edges.
 */
#include "platform/render/Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::pixels {

using engine::Bitmap;

namespace {

Bitmap Clear(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
}

/// The pixel nearest to a place.
const std::uint8_t* At(const Bitmap& bitmap, int x, int y) {
    const std::size_t row = std::clamp(y, 0, bitmap.height - 1);
    return bitmap.pixels.data() + 4 * (row * bitmap.width + std::clamp(x, 0, bitmap.width - 1));
}

int ShareAt(const Coverage& shape, int x, int y) {
    return x < 0 || y < 0 || x >= shape.width || y >= shape.height ? 0 : shape.shares[y * shape.width + x];
}

bool IsDeepInside(const Coverage& shape, int x, int y) {
    return std::min({ShareAt(shape, x, y), ShareAt(shape, x - 1, y), ShareAt(shape, x + 1, y), ShareAt(shape, x, y - 1),
                     ShareAt(shape, x, y + 1)}) == 255;
}

} // namespace

void Premultiply(Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.89 and becomes 101. Opaque pixels
    // would not change.
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += 4)
        if (const unsigned alpha = pixel[3]; alpha != 255)
            for (int part = 0; part < 3; ++part) pixel[part] = (pixel[part] * alpha + 127) / 255;
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half = Clear(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
    // A side of one pixel is averaged with itself, through this 0 across and through At's clamping
    // for rows. An odd last column or row is dropped: 5 becomes 2.
    const int next = bitmap.width > 1 ? 4 : 0;
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = At(bitmap, 0, 2 * y);
        const std::uint8_t* lower = At(bitmap, 0, 2 * y + 1);
        for (int x = 0; x < 8 * half.width; x += 8)
            for (int i = x; i < x + 4; ++i) *out++ = (upper[i] + upper[i + next] + lower[i] + lower[i + next] + 2) / 4;
    }
    return half;
}

Bitmap Extruded(const Bitmap& bitmap, int border, int width, int height) {
    Bitmap larger = Clear(width, height);
    std::uint8_t* out = larger.pixels.data();
    // Whatever lies outside the picture repeats its edge, so that filtering there blends in no
    // foreign colour.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, out += 4) std::memcpy(out, At(bitmap, x - border, y - border), 4);
    return larger;
}

// FreeType's stroker leaves holes wherever an outline is wider than a counter, which in heavy type is most letters.
// So a disc is stamped on each pixel of the edge, the smaller the less of the pixel is covered.
Coverage Grown(const Coverage& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    // At a radius of 1.5 the disc holds 382 at its centre, 127 one pixel away and -127 two away,
    // so a full pixel leaves 128 two away and one of share 128 leaves 1.
    std::vector<int> disc; // what to add to the stamped pixel's share
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x) disc.push_back(int(255 * (radius - std::hypot(float(x), float(y)))));

    Coverage grown{shape.left - reach, shape.top + reach, shape.width + 2 * reach, shape.height + 2 * reach};
    grown.shares.resize(std::size_t(grown.width) * grown.height);
    const auto stamp = [&](std::uint8_t* out, int share) {
        // The old value is the lower bound, so stamps merge to the greatest and their order
        // doesn't matter.
        for (const int* row = disc.data(); row != disc.data() + disc.size(); row += side, out += grown.width)
            for (int i = 0; i < side; ++i) out[i] = std::clamp<int>(share + row[i], out[i], 255);
    };
    // A stamp starts reach rows and columns before its centre, which in the larger picture is
    // plain x and y.
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (IsDeepInside(shape, x, y))
                grown.shares[(y + reach) * grown.width + x + reach] = 255;
            else if (const int share = ShareAt(shape, x, y); share > 0)
                stamp(&grown.shares[y * grown.width + x], share);
        }
    }
    return grown;
}

Bitmap InWhite(const Coverage& shape) {
    Bitmap bitmap = Clear(shape.width + 2, shape.height + 2);
    std::uint8_t* out = bitmap.pixels.data();
    // From -1 to the size itself, for a clear border of one pixel. All four bytes get the share,
    // which is premultiplied white.
    for (int y = -1; y <= shape.height; ++y)
        for (int x = -1; x <= shape.width; ++x, out += 4) std::memset(out, ShareAt(shape, x, y), 4);
    return bitmap;
}

} // namespace platform::pixels
