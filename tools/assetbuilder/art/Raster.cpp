/*
 * Turns a sprite's SVG into a PNG with rsvg-convert, under a cache path derived from the SVG text
 * itself.
 */
#include "assetbuilder/art/Raster.h"

namespace assetbuilder {

void Raster::Render(const Cache& cache) {
    png = cache.PathOf(svg, ".png");
    Cache::Ensure(png, [this](const std::filesystem::path& draft) {
        const std::string source = draft.string() + ".svg";
        WriteFile(source, svg);
        Run({"rsvg-convert", "--output", draft, source});
        std::filesystem::remove(source);
    });
}

} // namespace assetbuilder
