/*
 * Draws hand-built lists off screen and reads single pixels back. Box and Letter append runs to
 * the list, Draw captures it into a picture and empties the list, and At looks up a pixel of that
 * picture. The tests cover batching with a crowded texture cache, blending, text outlines and an
 * animated material.
 */
#include "engine/render/Material.h"
#include "platform/FreeTypeFonts.h"
#include "platform/Options.h"
#include "platform/window/OffscreenRenderer.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using Rgba = DrawList::Rgba;

constexpr Rect kScreen{{0, 0}, {200, 200}};
constexpr Rgba kOpaque{255, 255, 255, 255};
constexpr Rgba kEmpty{0, 0, 0, 255};

// The colour and the pointer are copied into the loader, which runs when the pixels are wanted.
// The counter behind loads therefore has to live as long as the texture.
TexturePtr Plain(Texture::Kind kind, int side, Rgba color, int* loads = nullptr) {
    return std::make_shared<Texture>(kind, side, side, [=] {
        if (loads) ++*loads;
        Bitmap bitmap = Bitmap::Black(side, side);
        std::fill_n(reinterpret_cast<Rgba*>(bitmap.pixels.data()), side * side, color);
        return bitmap;
    });
}

class RendererTest : public testing::Test {
protected:
    // Adds a run before its quad, so the size of the quad list is the index the quad is about to
    // get. Textures and materials are held as plain pointers and have to live until Draw.
    void Box(const Rect& box, const Texture* texture, const Rect& clip = kScreen, const Material* material = nullptr) {
        const auto corner = [&](Vec2 share) { return DrawList::Vertex{box.At(share), share, kOpaque}; };
        list.runs.push_back({DrawList::Run::Kind::Quads, std::uint32_t(list.quads.size()), 1, clip, texture, material});
        list.quads.push_back({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }

    void Letter(char32_t character, Vec2 pen, float size, float outline = 0) {
        const DrawList::Type type{Font::Heavy, Transform::From(pen, 0, Vec2(size)), size, outline, kOpaque};
        list.runs.push_back({DrawList::Run::Kind::Glyphs, std::uint32_t(list.glyphs.size()), 1, kScreen, {}, {}, type});
        list.glyphs.push_back({character, Vec2(0)});
    }

    // The fresh list also resets its seconds, so a test that needs a time sets it again for each
    // frame.
    void Draw() {
        picture = renderer.Capture(list);
        list = {kScreen.max};
    }

    /// Counted from the bottom left.
    Rgba At(int x, int y) const { return reinterpret_cast<const Rgba*>(picture.pixels.data())[(199 - y) * 200 + x]; }

    // Declared before the renderer, which is constructed with it.
    platform::FreeTypeFonts fonts{platform::PackagedFilesDir() / "fonts"};
    platform::OffscreenRenderer renderer{fonts};
    DrawList list{kScreen.max};
    Bitmap picture;
};

TEST_F(RendererTest, PagesAvatarsTextAndClipsShareOneDrawCall) {
    // More pages than the cache keeps at ease; the second round has to push some out, and the third to fetch them back.
    std::vector<TexturePtr> textures;
    for (std::uint8_t i = 0; i < 60; ++i)
        textures.push_back(i % 2 ? Plain(Texture::Kind::AtlasPage, Texture::kPageSize, {i, 0, 9, 255})
                                 : Plain(Texture::Kind::Loose, 100, {i, 0, 9, 255}));
    // The rounds show textures 0 to 39, 20 to 59, and 0 to 39 again.
    for (const int first : {0, 20, 0}) {
        for (int i = 0; i < 40; ++i) {
            // Each box fills the screen, but its clip leaves a column 5 wide, so column i shows
            // texture first + i.
            Box(kScreen, textures[first + i].get(), Rect::FromSize({i * 5, 0}, {5, 100}));
            Letter('0' + i, {i * 5, 150}, 20);
        }
        Draw();
        EXPECT_EQ(renderer.DrawCalls(), 1);
        // Samples the middle of a column. In the second round column 3 is read at x = 17 and has
        // to hold red 23.
        for (int i = 0; i < 40; ++i) EXPECT_EQ(At(i * 5 + 2, 50), (Rgba{std::uint8_t(first + i), 0, 9, 255})) << i;
        // Lies just above the clips, which end at y = 100, although the boxes go on to 200.
        EXPECT_EQ(At(100, 101), kEmpty);
    }
}

TEST_F(RendererTest, DrawsPicturesUprightBlendedAndDecodedOnce) {
    int loads = 0;
    // One pixel wide and two high, with the red row first; upright means that red is at the top.
    const auto redOverBlue = Texture::FromBitmap({1, 2, {255, 0, 0, 255, 0, 0, 255, 255}});
    // An alpha of 102 is 0.4 of 255, so white over pure blue gives 102, 102, 255.
    const auto veil = Plain(Texture::Kind::Packaged, 1100, {255, 255, 255, 102}, &loads);
    // A loader that yields nothing has to leave what lies beneath untouched.
    const Texture damaged(Texture::Kind::Packaged, 8, 8, [] { return std::nullopt; });
    for (int frame = 0; frame < 2; ++frame) {
        Box(kScreen, redOverBlue.get());
        Box({{100, 0}, {200, 200}}, veil.get());
        Box(kScreen, &damaged);
        Draw();
    }
    EXPECT_EQ(At(0, 199), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(0, 0), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(150, 0), (Rgba{102, 102, 255, 255}));
    EXPECT_EQ(loads, 1);
}

TEST_F(RendererTest, AWideOutlineFillsTheCountersOfALetter) {
    // Advance and cap height are shares of the font size, so half of each times 100, from the pen
    // at 50, gives the centre of the hole in the O.
    const Vec2 middle{50 + 50 * fonts.Advance(Font::Heavy, 'O'), 50 + 50 * fonts.CapHeight(Font::Heavy)};
    Letter('O', {50, 50}, 100);
    Draw();
    EXPECT_EQ(At(middle.x, middle.y), kEmpty);
    EXPECT_EQ(At(middle.x, 55), kOpaque);

    Letter('O', {50, 50}, 100, 0.3f);
    Draw();
    // At size 100 an outline of 0.3 reaches about 30 below the baseline at 50. So y = 22 is
    // covered and 16 is not, and the hole is closed all the way up.
    for (int y = 22; y < 150; ++y) EXPECT_EQ(At(middle.x, y), kOpaque) << y;
    EXPECT_EQ(At(middle.x, 16), kEmpty);
}

TEST_F(RendererTest, TheFlowingLightCrossesTheSprite) {
    // The texture is black, so brightness can come from the material alone.
    const auto dark = Plain(Texture::Kind::Loose, 8, kEmpty);
    const Material material{"Flowlight"};
    for (const auto& [seconds, lit, unlit] : {std::tuple(0.75f, 50, 150), std::tuple(1.25f, 150, 50)}) {
        // Set after the previous Draw, which has replaced the list.
        list.seconds = seconds;
        Box(kScreen, dark.get(), kScreen, &material);
        Draw();
        EXPECT_GT(At(lit, 100)[0], 200);
        EXPECT_EQ(At(unlit, 100), kEmpty);
    }
}

} // namespace
