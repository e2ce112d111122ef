/*
 * Makes black pictures and pastes one picture into another, clipped to the target.
 */
#include "engine/assets/Bitmap.h"

#include <algorithm>

namespace engine {

Bitmap Bitmap::Black(int width, int height) {
    Bitmap bitmap{std::max(width, 0), std::max(height, 0)};
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // Rows are stored from the top but `y` counts from the bottom: height 10, source height 4 and
    // `y` 1 give rows 5 to 8.
    const int top = height - y - source.height;
    const int left = std::max(x, 0);
    // With `x` at -3, `left` is 0 and copying starts at the source's column 3.
    const int columns = std::min(x + source.width, width) - left;
    if (columns <= 0) return;
    for (int row = std::max(top, 0); row < std::min(top + source.height, height); ++row)
        std::copy_n(&source.pixels[4 * (std::size_t(row - top) * source.width + (left - x))], 4 * columns,
                    &pixels[4 * (std::size_t(row) * width + left)]);
}

} // namespace engine
