#pragma once

#include "assetbuilder/support/Cache.h"

namespace assetbuilder {

/// One sprite on its way to pixels.
struct Raster {
    std::string name;
    std::string at;
    std::string svg; ///< complete in itself
    float width = 0; ///< in layout units
    float height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::vector<float> border; ///< left, top, right, bottom
    bool inAtlas = true;
    std::filesystem::path png; ///< once rendered

    void Render(const Cache& cache);
};

} // namespace assetbuilder
