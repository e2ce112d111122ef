#include "platform/render/PageCache.h"

#include "platform/render/Pixels.h"

namespace platform {

using engine::Vec2;

namespace {

// Growing takes several frames' time, so it is done once, as the lobby first appears, and not bit by bit in a round.
constexpr int kFirstLayers = 4; // for the loading screen
constexpr int kAmpleLayers = 20;
constexpr int kGrowthStep = 4;   // beyond those, only for a frame that needs them all at once
constexpr int kMostLayers = 256; // what every OpenGL ES 3 offers
constexpr int kMostSheets = 6;
constexpr std::uint64_t kIdleFrames = 1800;

constexpr int kBorder = 2;
constexpr int kGrid = 1 << (TextureArray::kLevels - 1);

int WithBorder(int length) {
    return (length + 2 * kBorder + kGrid - 1) / kGrid * kGrid;
}

} // namespace

PageCache::PageCache(int side) : side_(side), layers_(kFirstLayers), texture_(side, side, kFirstLayers) {}

int PageCache::ScrapLimit() const {
    return side_ - 2 * kBorder;
}

void PageCache::BeginFrame() {
    ++frame_;
    // One glyph in use keeps a whole sheet, so now and then they are all made anew, close together.
    if (frame_ - lastTidied_ < kIdleFrames || std::ranges::count_if(layers_, &Layer::scraps) <= kMostSheets) return;
    lastTidied_ = frame_;
    for (Layer& layer : layers_)
        if (layer.scraps) layer = {};
}

Region PageCache::AddPage(const Mipmaps& page) {
    const Region region = TakeLayer(false);
    texture_.Upload(page, region.layer);
    return region;
}

Region PageCache::AddScrap(const engine::Bitmap& scrap) {
    const glm::ivec2 block{WithBorder(scrap.width), WithBorder(scrap.height)};
    auto corner = sheet_ && Use(*sheet_) ? FindRoom(block) : std::nullopt;
    if (!corner) {
        sheet_ = TakeLayer(true);
        shelves_.clear();
        corner = FindRoom(block);
    }
    texture_.Upload(TextureArray::MakeMipmaps(pixels::Extruded(scrap, kBorder, block.x, block.y)), sheet_->layer,
                    corner->x, corner->y);

    Region region = *sheet_;
    region.origin = Vec2(corner->x + kBorder, corner->y + kBorder + scrap.height) / float(side_);
    region.size = Vec2(scrap.width, -scrap.height) / float(side_);
    return region;
}

bool PageCache::Use(const Region& region) {
    if (!Holds(region)) return false;
    layers_[region.layer].lastUsed = frame_;
    return true;
}

Region PageCache::TakeLayer(bool scraps) {
    const int count = static_cast<int>(layers_.size());
    int index = static_cast<int>(std::ranges::min_element(layers_, {}, &Layer::lastUsed) - layers_.begin());
    const std::uint64_t idle = frame_ - layers_[index].lastUsed;
    const bool inDemand = layers_[index].lease != 0 && (count < kAmpleLayers ? idle < kIdleFrames : idle == 0);
    if (inDemand && count < kMostLayers) {
        index = count;
        layers_.resize(std::clamp(count + kGrowthStep, kAmpleLayers, kMostLayers));
        texture_.Grow(static_cast<int>(layers_.size()));
    }
    layers_[index] = {++lastLease_, frame_, scraps};
    return {.texture = &texture_, .layer = index, .lease = lastLease_};
}

std::optional<glm::ivec2> PageCache::FindRoom(glm::ivec2 size) {
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& each) {
        return size.y <= each.height && each.height <= size.y * 3 / 2 && each.next.x + size.x <= side_;
    });
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().next.y + shelves_.back().height;
        if (top + size.y > side_) return std::nullopt;
        shelf = shelves_.insert(shelf, {{0, top}, size.y});
    }
    return std::exchange(shelf->next, shelf->next + glm::ivec2(size.x, 0));
}

} // namespace platform
