#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// An opaque black picture.
    static Bitmap Black(int width, int height);

    /// Copies `source` so that its bottom-left corner lies at (x, y) from this one's; what falls outside is left out.
    void Paste(const Bitmap& source, int x, int y);
};

} // namespace engine
