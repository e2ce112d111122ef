/*
 * Turns draw lists into OpenGL calls. A MeshBuilder makes one mesh from a list; the private Draw
 * uploads its vertices in one piece and issues a draw call for each batch, in order, through the
 * plain program or Flowlight. The constructor sets the vertex layout and blending once, and later
 * calls rely on that state. The builder and its textures are kept between frames until the output
 * calls for another page size.
 */
#include "platform/render/GlRenderer.h"

#include <cstddef>

namespace platform {

using engine::Bitmap;
using engine::DrawList;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr int kFullPage = engine::Texture::kPageSize;

/// An output of about half the size that the art is drawn for never shows more than half of its detail.
int PageSideFor(Vec2 output) {
    constexpr Vec2 kArtScreen{1242, 2208};
    // An output of 621 by 1104 gives 0.5 and so half-size pages; the smaller scale decides when
    // the two differ.
    const Vec2 scale = output / kArtScreen;
    return std::min(scale.x, scale.y) < 0.54f ? kFullPage / 2 : kFullPage;
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Bytes are normalised, so a colour part of 255 arrives in the shader as 1.
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Mesh::Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

TextureDecoder GlRenderer::DecodeAhead(const DrawList& list, Vec2 outputSize) {
    // Sized as Draw sizes its builder, or the decoded pages would be dropped there.
    TextureDecoder decoder(PageSideFor(outputSize));
    for (const DrawList::Run& run : list.runs)
        if (run.texture) decoder.Start(*run.texture);
    return decoder;
}

GlRenderer::GlRenderer(FreeTypeFonts& fonts, TextureDecoder ahead) : GlRenderer(fonts) {
    builder_.emplace(fonts_, std::move(ahead));
}

GlRenderer::GlRenderer(FreeTypeFonts& fonts) : fonts_(fonts), plain_("void main() { color = Sprite(); }") {
    // Both stay bound, since glBufferData and the draw calls work on whatever is bound.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Mesh::Vertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(Mesh::Vertex, uv)); // with the layer
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Mesh::Vertex, color));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added whole, over what its alpha leaves of the
    // target.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void GlRenderer::Draw(const DrawList& list, const Rect& viewport) {
    const int side = PageSideFor(viewport.Size());
    if (!builder_ || builder_->PageSide() != side) builder_.emplace(fonts_, TextureDecoder(side));
    Draw(list, viewport, *builder_, 0);
}

Bitmap GlRenderer::Capture(const DrawList& list) {
    const glm::ivec2 size(list.screenSize);
    const gl::Renderbuffer target;
    glBindRenderbuffer(GL_RENDERBUFFER, target);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    const gl::Framebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);

    if (!builder_) builder_.emplace(fonts_, TextureDecoder(kFullPage));
    // A half-size builder is left to the window, and a full-size one is made just for this
    // picture.
    std::optional<MeshBuilder> finer;
    Draw(list, {Vec2(0), list.screenSize},
         builder_->PageSide() == kFullPage ? *builder_ : finer.emplace(fonts_, TextureDecoder(kFullPage)), framebuffer);

    Bitmap bitmap = Bitmap::Black(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](std::ptrdiff_t y) { return bitmap.pixels.begin() + y * 4 * size.x; };
    // OpenGL gives the bottom row first, so rows trade places; of five, the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return bitmap;
}

void GlRenderer::Draw(const DrawList& list, const Rect& viewport, MeshBuilder& builder, GLuint framebuffer) {
    const Vec2 size = viewport.Size();
    const Mesh& mesh = builder.Build(list, size);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(GLint(viewport.min.x), GLint(viewport.min.y), GLsizei(size.x), GLsizei(size.y));
    // The viewport doesn't bound a clear, so the surroundings turn black as well.
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.Vertices().size_bytes()), mesh.Vertices().data(), GL_STREAM_DRAW);

    for (const Mesh::Batch& batch : mesh.Batches()) {
        if (batch.material && batch.material->shader == Flowlight::kName) {
            if (!flowlight_) flowlight_.emplace();
            flowlight_->Use(*batch.material, batch.region, builder.Textures(), list.seconds, size);
        } else {
            plain_.Use(size.x, size.y);
        }
        glBindTexture(GL_TEXTURE_2D_ARRAY, batch.region.texture->Name());
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    drawCalls_ = static_cast<int>(mesh.Batches().size());
}

} // namespace platform
