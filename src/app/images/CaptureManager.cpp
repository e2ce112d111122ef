/*
 * Shows a picture on the capture canvas and has the frame scheduler read captureRect_ back through
 * its camera. The canvas stays hidden between captures; running_ counts those under way, so it is
 * hidden again at the last answer.
 */
#include "app/images/CaptureManager.h"

#include "app/FrameScheduler.h"
#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RawImage.h"

namespace game {

using namespace engine;

namespace {
constexpr int Length_TargetRawImgs = 4;
constexpr float DEFULT_SIZE = 256;
constexpr float kReferenceWidth = 1242;
} // namespace

void CaptureManager::Init(const Node& captureCanvas) {
    captureCanvas_ = captureCanvas;
    captureCanvas.Hide();
    captureCanvas.Require("Bg").Hide();
    // The screen never changes size, so there is nothing to wait for.
    InitRect();
}

void CaptureManager::InitRect() {
    // Scales a side of 256 from the reference width to the screen: at a width of 621 it is 621 /
    // 1242 * 256 = 128.
    captureRect_ = Rect::FromSize(Vec2(0), Vec2(Screen::Get().Size().x / kReferenceWidth * DEFULT_SIZE));
}

void CaptureManager::StartCapture(const TexturePtr& target, std::function<void(TexturePtr)> call) {
    // The callback holds this copy to test the canvas the capture began on, as Init may have
    // replaced captureCanvas_ by then.
    const Node canvas = captureCanvas_;
    canvas.Show();
    for (int i = 0; i < Length_TargetRawImgs; ++i) canvas.Require<RawImage>(std::to_string(i))->SetTexture(target);

    ++running_;
    const auto captured = [this, canvas, target, call = std::move(call)](const TexturePtr& texture) {
        if (--running_ == 0) captureCanvas_.Hide();
        if (call) call(canvas ? texture : target);
    };
    FrameScheduler::Instance().CreateCameraCapture(canvas.Require<Camera>("CaptureCamera"), captureRect_, captured);
}

} // namespace game
