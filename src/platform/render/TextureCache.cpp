/*
 * Keeps a map from engine textures to their places on the graphics card, brought up to date once
 * per draw list. Prepare drops dead and idle entries, claims what the list uses, and then decodes
 * and stores what is missing. Find only looks up the outcome, so it has to follow Prepare for the
 * same list.
 */
#include "platform/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace platform {

using engine::Texture;

namespace {
constexpr std::size_t kDecodedAtOnce = 4;
constexpr std::uint64_t kIdleFrames = 1800;
} // namespace

void TextureCache::Prepare(const engine::DrawList& list) {
    ++frame_;
    // Entries are keyed by address, so dead ones go first: a new texture at a reused address must
    // not inherit the old region. Only textures of their own age out here.
    std::erase_if(entries_, [&](const auto& each) {
        const Entry& entry = each.second;
        return entry.source.expired() || (entry.own && frame_ - entry.lastUsed > kIdleFrames);
    });

    // All that is there is claimed before anything new looks for room.
    for (const auto& run : list.runs) {
        Want(run.texture);
        if (run.material)
            for (const auto& [name, texture] : run.material->textures) Want(texture.get());
    }
    if (!white_ || !pages_.Use(*white_)) {
        white_ = pages_.AddScrap({1, 1, {255, 255, 255, 255}});
        // The origin moves to the middle of the white pixel and the size becomes zero, so At()
        // gives that one point for every share.
        white_->origin = white_->At(engine::Vec2(0.5f));
        white_->size = {};
    }
    LoadMissing();
}

const Region* TextureCache::Find(const Texture* texture) const {
    const std::optional<Region>& region = texture ? entries_.at(texture).region : white_;
    return region ? &*region : nullptr;
}

void TextureCache::Want(const Texture* texture) {
    if (!texture) return;
    const auto [found, isNew] = entries_.try_emplace(texture);
    Entry& entry = found->second;
    // The frame count is at least 1 by now, so a new entry with 0 gets past this, while a repeat
    // within the same frame stops here.
    if (std::exchange(entry.lastUsed, frame_) == frame_) return;
    if (isNew) entry.source = texture->weak_from_this();
    // A damaged picture has an entry without a region, so it isn't decoded again each frame.
    if (isNew || (entry.region && !entry.own && !pages_.Use(*entry.region))) missing_.push_back(texture);
}

// Decoding runs in a sliding window: of ten pictures, 0 to 3 are started, and once 0 is stored, 4
// is started.
void TextureCache::LoadMissing() {
    // A new screen brings several pages in one frame, so they are decoded side by side.
    for (std::size_t started = 0, stored = 0; stored < missing_.size(); ++stored) {
        while (started < std::min(stored + kDecodedAtOnce, missing_.size())) decoder_.Start(*missing_[started++]);
        Store(*missing_[stored], decoder_.Take(*missing_[stored]));
    }
    missing_.clear();
}

void TextureCache::Store(const Texture& texture, const Mipmaps& picture) {
    Entry& entry = entries_.at(&texture);
    entry.region.reset();
    if (picture.empty()) return engine::Log::Warning("a picture is damaged and is left out");

    const engine::Bitmap& full = picture.front();
    if (full.width == pages_.Side() && full.height == pages_.Side()) {
        entry.region = pages_.AddPage(picture);
    } else if (std::max(full.width, full.height) <= pages_.Side() / 2) {
        entry.region = pages_.AddScrap(full);
    } else {
        entry.own.emplace(full.width, full.height, 1).Upload(picture, 0);
        // The pointer into the entry stays valid, as an unordered_map doesn't move its elements
        // when it grows.
        entry.region = Region{.texture = &*entry.own};
    }
}

} // namespace platform
