#pragma once

#include "engine/render/DrawList.h"
#include "platform/render/PageCache.h"
#include "platform/render/TextureDecoder.h"

#include <unordered_map>

namespace platform {

/// Gets the engine's textures onto the graphics card when they are first drawn, and off it when they die or lie
/// unused. Atlas pages and small pictures share the page cache, and are as much reduced as its pages are.
class TextureCache {
public:
    TextureCache(PageCache& pages, TextureDecoder decoder) : pages_(pages), decoder_(std::move(decoder)) {}

    /// Loads all that the list draws with.
    void Prepare(const engine::DrawList& list);
    /// Of a texture of that list; plain white for none, and null for one that is damaged.
    const Region* Find(const engine::Texture* texture) const;

private:
    struct Entry {
        std::weak_ptr<const engine::Texture> source;
        std::optional<Region> region;
        std::optional<TextureArray> own; // of a large picture
        std::uint64_t lastUsed = 0;
    };

    void Want(const engine::Texture* texture);
    void LoadMissing();
    void Store(const engine::Texture& texture, const Mipmaps& picture);

    PageCache& pages_;
    TextureDecoder decoder_;
    std::unordered_map<const engine::Texture*, Entry> entries_;
    std::vector<const engine::Texture*> missing_;
    std::optional<Region> white_;
    std::uint64_t frame_ = 0;
};

} // namespace platform
