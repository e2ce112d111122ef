#pragma once

#include "platform/render/Flowlight.h"
#include "platform/render/MeshBuilder.h"

namespace platform {

/// Draws lists with OpenGL ES 3, in the context that is current for as long as it lives. Only a large picture or a
/// material costs a draw call of its own.
class GlRenderer {
public:
    explicit GlRenderer(FreeTypeFonts& fonts);

    /// Draws into a part of the window, given in pixels from its bottom left, and blacks out the rest.
    void Draw(const engine::DrawList& list, const engine::Rect& viewport);
    /// Draws off-screen, pixel for pixel and in full detail.
    engine::Bitmap Capture(const engine::DrawList& list);
    int DrawCalls() const { return drawCalls_; }

private:
    void Draw(const engine::DrawList& list, const engine::Rect& viewport, MeshBuilder& builder, GLuint framebuffer);

    FreeTypeFonts& fonts_;
    Program plain_;
    std::optional<Flowlight> flowlight_;
    gl::VertexArray vertexArray_;
    gl::Buffer vertices_;
    std::optional<MeshBuilder> builder_;
    int drawCalls_ = 0;
};

} // namespace platform
