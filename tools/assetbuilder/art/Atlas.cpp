/*
 * Gives the sprites meant for the atlas a place on square pages, and each other sprite a texture
 * of its own. PackSprites settles every position and enters it in the bundle at once, while
 * DrawPage runs later, from the jobs. So each raster's `png` must be set beforehand, its file must
 * exist when the jobs run, and the rasters must outlive the jobs, which point at them.
 */
#include "assetbuilder/art/Atlas.h"

#include "engine/assets/Texture.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <cstring>
#include <deque>

namespace assetbuilder {

namespace {

constexpr int kSide = engine::Texture::kPageSize;
/// Each sprite's edge is repeated this far outwards, and sprites lie on a grid of it, so that two halvings of a page
/// still keep them apart.
constexpr int kMargin = 4;
constexpr int kCells = kSide / kMargin;
/// How many of the latest pages may still take a sprite.
constexpr std::size_t kOpenPages = 3;

// `x` and `y` are the sprite's own top left pixel, inside its margin.
struct Placed {
    const Raster* raster;
    int x, y;
};

class Page {
public:
    // The packer keeps a pointer into `nodes_`, so a Page must stay where it was built.
    Page() { stbrp_init_target(&packer_, kCells, kCells, nodes_.data(), kCells); }
    Page(const Page&) = delete;

    bool Add(const Raster& raster) {
        // Rounds up to whole cells and adds one on each side for the margin: 10 pixels take 3 + 2
        // = 5 cells.
        const auto cells = [](int pixels) { return (pixels + kMargin - 1) / kMargin + 2; };
        stbrp_rect rect{.w = cells(raster.pixelWidth), .h = cells(raster.pixelHeight)};
        if (stbrp_pack_rects(&packer_, &rect, 1) == 0) return false;
        sprites.push_back({&raster, (rect.x + 1) * kMargin, (rect.y + 1) * kMargin});
        return true;
    }

    std::vector<Placed> sprites;

private:
    stbrp_context packer_{};
    std::array<stbrp_node, kCells> nodes_{};
};

void DrawPage(const std::vector<Placed>& sprites, const std::filesystem::path& file) {
    // Starts out as zeros, so what no sprite covers stays transparent.
    std::vector<std::uint32_t> page(std::size_t{kSide} * kSide);
    for (const Placed& sprite : sprites) {
        int width = 0, height = 0;
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
            stbi_load(sprite.raster->png.c_str(), &width, &height, nullptr, 4), &stbi_image_free);
        if (!pixels || width != sprite.raster->pixelWidth || height != sprite.raster->pixelHeight)
            throw std::runtime_error("the cached picture " + sprite.raster->png.string() + " is damaged");
        // Clamping makes the margin repeat the nearest edge pixel: x from -4 to -1 reads column 0.
        for (int y = -kMargin; y < height + kMargin; ++y)
            for (int x = -kMargin; x < width + kMargin; ++x)
                std::memcpy(&page[(sprite.y + y) * kSide + sprite.x + x],
                            pixels.get() + 4 * (std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)), 4);
    }
    if (stbi_write_png(file.c_str(), kSide, kSide, 4, page.data(), 0) == 0)
        throw std::runtime_error("cannot write " + file.string());
}

void Enter(const Placed& sprite, int texture, BundleFile& file) {
    const Raster& raster = *sprite.raster;
    file.AddSprite(raster.name, texture, {sprite.x, sprite.y, raster.pixelWidth, raster.pixelHeight},
                   {raster.width, raster.height}, raster.border);
}

} // namespace

void PackSprites(const std::vector<Raster>& rasters, const Cache& cache, BundleFile& file, std::vector<Job>& jobs) {
    std::vector<const Raster*> order;
    for (const Raster& raster : rasters) {
        if (raster.inAtlas)
            order.push_back(&raster);
        else
            Enter({&raster, 0, 0}, file.AddTexture(raster.png, raster.pixelWidth, raster.pixelHeight, false), file);
    }
    // Within a folder the tallest come first, which packs tighter.
    std::ranges::stable_sort(order, {}, [](const Raster* raster) {
        return std::pair(std::filesystem::path(raster->at).parent_path(), -raster->pixelHeight);
    });

    // A deque, because growing at the end leaves the existing pages in place.
    std::deque<Page> pages;
    for (const Raster* raster : order) {
        const auto open = pages.end() - std::ptrdiff_t(std::min(pages.size(), kOpenPages));
        // The search stops at the first page that takes the sprite, so none is placed twice.
        if (std::none_of(open, pages.end(), [&](Page& page) { return page.Add(*raster); }))
            pages.emplace_back().Add(*raster);
    }

    for (const Page& page : pages) {
        // Names and positions make the key, as in "page a.png 4 4 b.png 24 4", so a moved sprite
        // changes it.
        std::string recipe = "page";
        for (const Placed& sprite : page.sprites)
            recipe += fmt::format(" {} {} {}", sprite.raster->png.filename().string(), sprite.x, sprite.y);
        const auto png = cache.PathOf(recipe, ".png");
        const int texture = file.AddTexture(png, kSide, kSide, true);
        for (const Placed& sprite : page.sprites) Enter(sprite, texture, file);
        // The job copies the list, since `pages` ends with this function.
        jobs.push_back({page.sprites.front().raster->at, [png, sprites = page.sprites] {
                            Cache::Ensure(png, [&](const std::filesystem::path& draft) { DrawPage(sprites, draft); });
                        }});
    }
}

} // namespace assetbuilder
