#pragma once

#include "platform/render/Flowlight.h"
#include "platform/render/MeshBuilder.h"

namespace platform {

/// Draws lists with OpenGL ES 3, in the context that is current for as long as it lives. Only a large picture or a
/// material costs a draw call of its own.
class GlRenderer {
public:
    /// Begins to decode what the list needs for an output of about that size. No context is needed yet.
    /// The renderer that is given the decoder has to draw that list next.
    static TextureDecoder DecodeAhead(const engine::DrawList& list, engine::Vec2 outputSize);

    explicit GlRenderer(FreeTypeFonts& fonts);
    GlRenderer(FreeTypeFonts& fonts, TextureDecoder ahead);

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
