#include "engine/render/Screen.h"

#include "engine/core/Clock.h"
#include "engine/outside/Renderer.h"
#include "engine/render/Painter.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/NodeData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/LinearLayout.h"

#include <cmath>

namespace engine {

namespace {
bool SeenByPlayer(const Canvas& canvas) {
    return canvas.GetSpace() != Canvas::Space::Capture;
}
} // namespace

Screen::Screen(int width, int height, Renderer* renderer) : width_(width), height_(height), renderer_(renderer) {
    // Room for the busiest screen, so that no frame has to make more.
    list_.runs.reserve(1024);
    list_.quads.reserve(4096);
    list_.glyphs.reserve(2048);
}

Bitmap Screen::Capture() {
    return Capture(SeenByPlayer);
}

Bitmap Screen::Capture(const CanvasFilter& wanted) {
    return renderer_ ? renderer_->Capture(Paint(wanted)) : Bitmap::Black(width_, height_);
}

const DrawList& Screen::Paint() {
    return Paint(SeenByPlayer);
}

void Screen::Present() {
    if (renderer_ && renderer_->WantsFrames()) renderer_->Present(Paint());
}

const DrawList& Screen::Paint(const CanvasFilter& wanted) {
    LinearLayout::SettleAll();
    Painter painter(list_, Size());
    // Wrapped, so that a shader's floats stay fine enough in a long sitting.
    list_.seconds = static_cast<float>(std::fmod(Clock::Get().Elapsed(), 3600));
    for (const auto& root : Scenes::Get().SortedRoots())
        if (root->visible && root->canvas && root->canvas->Enabled() && wanted(*root->canvas))
            painter.DrawCanvas(*root);
    return list_;
}

} // namespace engine
