/*
 * Gathers quads into one list of triangles and groups neighbours with the same texture and
 * material into batches. If a quad reaches outside its clip, Add cuts it one edge at a time, then
 * splits what is left into a fan. The two polygon buffers are members, so that cutting reuses
 * their memory.
 */
#include "platform/render/Mesh.h"

#include <cmath>

namespace platform {

using engine::DrawList;
using engine::Lerp;

namespace {

DrawList::Vertex Between(const DrawList::Vertex& a, const DrawList::Vertex& b, float t) {
    DrawList::Vertex vertex{Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)};
    for (std::size_t i = 0; i < vertex.color.size(); ++i)
        vertex.color[i] = static_cast<std::uint8_t>(std::lround(Lerp<float>(a.color[i], b.color[i], t)));
    return vertex;
}

} // namespace

Mesh::Mesh() {
    vertices_.reserve(32768);
    batches_.reserve(64);
    polygon_.reserve(16);
    uncut_.reserve(16);
}

void Mesh::Clear() {
    vertices_.clear();
    batches_.clear();
}

void Mesh::Add(DrawList::Quad quad, const Region& region, const engine::Material* material, const engine::Rect& clip) {
    // Just the last batch is compared, because joining an earlier one would change the order in
    // which things are painted.
    if (batches_.empty() || batches_.back().region.texture != region.texture || batches_.back().material != material)
        batches_.push_back({region, material, static_cast<int>(vertices_.size()), 0});

    if (std::ranges::all_of(quad, [&](const auto& corner) { return clip.Contains(corner.position); })) {
        AddFan(quad, region);
    } else {
        polygon_.assign(quad.begin(), quad.end());
        for (const int axis : {0, 1}) {
            Cut(axis, clip.min[axis], 1);
            Cut(axis, clip.max[axis], -1);
        }
        AddFan(polygon_, region);
    }
    batches_.back().count = static_cast<int>(vertices_.size()) - batches_.back().first;
}

void Mesh::AddFan(std::span<const DrawList::Vertex> corners, const Region& region) {
    // Four corners give two triangles and five give three; fewer than three, as when all is cut
    // away, give none.
    for (std::size_t i = 2; i < corners.size(); ++i)
        for (const DrawList::Vertex* corner : {&corners[0], &corners[i - 1], &corners[i]})
            vertices_.push_back({corner->position, region.At(corner->uv), float(region.layer), corner->color});
}

/// Keeps the part of the polygon that lies on one side of an upright or a level line.
void Mesh::Cut(int axis, float edge, float inward) {
    uncut_.swap(polygon_);
    polygon_.clear();
    for (std::size_t i = 0; i < uncut_.size(); ++i) {
        const DrawList::Vertex& from = uncut_[i];
        const DrawList::Vertex& to = uncut_[(i + 1) % uncut_.size()];
        const float fromDepth = (from.position[axis] - edge) * inward;
        const float toDepth = (to.position[axis] - edge) * inward;
        // A corner right on the edge is kept here and adds no crossing below, since the product is
        // 0.
        if (fromDepth >= 0) polygon_.push_back(from);
        // From a depth of 10 to one of -30, the crossing lies at 10 / 40, a quarter of the way.
        if (fromDepth * toDepth < 0) polygon_.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

} // namespace platform
