#pragma once

#include "platform/render/TextureArray.h"

#include <optional>

namespace platform {

/// The one array texture from which nearly everything is drawn. Each layer holds an atlas page, or is a sheet of
/// scraps: glyphs and small pictures. When room is needed, the layer that has gone unused longest is taken; the array
/// grows only while all of them are in demand.
class PageCache {
public:
    explicit PageCache(int side);

    int Side() const { return side_; }
    /// The longest side that a scrap may have.
    int ScrapLimit() const;

    void BeginFrame();
    Region AddPage(const Mipmaps& page);
    Region AddScrap(const engine::Bitmap& scrap);
    /// Keeps the region for this frame. False when its layer has been given to something else.
    bool Use(const Region& region);
    bool Holds(const Region& region) const { return layers_[region.layer].lease == region.lease; }

private:
    struct Layer {
        std::uint32_t lease = 0; // none while it is free
        std::uint64_t lastUsed = 0;
        bool scraps = false;
    };
    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    Region TakeLayer(bool scraps);
    std::optional<glm::ivec2> FindRoom(glm::ivec2 size);

    int side_;
    std::vector<Layer> layers_;
    TextureArray texture_;
    std::uint64_t frame_ = 1;
    std::uint64_t lastTidied_ = 0;
    std::uint32_t lastLease_ = 0;
    std::optional<Region> sheet_; // the one being filled
    std::vector<Shelf> shelves_;
};

} // namespace platform
