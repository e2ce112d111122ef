#pragma once

#include "engine/render/DrawList.h"
#include "platform/render/TextureArray.h"

namespace platform {

/// One frame's triangles, in output pixels, and the batches in which they are drawn. Quads are cut to their clip here
/// rather than by the scissor, so that masks cost no draw calls. It is refilled each frame without allocating.
class Mesh {
public:
    struct Vertex {
        engine::Vec2 position;
        engine::Vec2 uv;
        float layer;
        engine::DrawList::Rgba color;
    };

    struct Batch {
        Region region; ///< of its first quad; all share its texture
        const engine::Material* material;
        int first;
        int count;
    };

    Mesh();

    void Clear();
    /// The quad's texture coordinates are shares of the region.
    void Add(engine::DrawList::Quad quad, const Region& region, const engine::Material* material,
             const engine::Rect& clip);

    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const Batch> Batches() const { return batches_; }

private:
    using Polygon = std::vector<engine::DrawList::Vertex>;

    void AddFan(std::span<const engine::DrawList::Vertex> corners, const Region& region);
    void Cut(int axis, float edge, float inward);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    Polygon polygon_;
    Polygon uncut_;
};

} // namespace platform
