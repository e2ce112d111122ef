/*
 * Moves the main camera by touch and then corrects it against two screen rectangles, the map's and
 * the window's. One finger drags and two change the orthographic size; the correction runs last in
 * the frame, so that it covers what both have done. While scrolling is switched off none of this
 * runs, the correction included, so a view set by LookAt stays as it was set.
 */
#include "homeland/map/CameraEageScroll.h"

#include "engine/input/Input.h"
#include "engine/layout/Attributes.h"
#include "engine/scene/Scenes.h"
#include "homeland/rooms/HomelandConfig.h"

namespace game {

using namespace engine;

namespace {
constexpr float kSafeArea = 0.98f; // of the size at which the map just fills the window
constexpr float kLowerBoundShare = 0.3f;
constexpr float kZoomStepShare = 0.05f;
} // namespace

void CameraEageScroll::LookAt(Vec2 position, float orthographicSize) {
    const auto camera = Camera::Main();
    camera->GetNode().SetPosition(position);
    camera->SetOrthographicSize(orthographicSize);
}

bool CameraEageScroll::IsEnlarge(Vec2 oldPosition0, Vec2 oldPosition1, Vec2 newPosition0, Vec2 newPosition1) {
    return Length(newPosition1 - newPosition0) >= Length(oldPosition1 - oldPosition0);
}

void CameraEageScroll::Configure(Attributes& attributes) {
    attributes.Read("reference-object", referencePath_);
    attributes.Read("observe-window", windowPath_);
}

void CameraEageScroll::Start() {
    Input::Get().SetMultiTouch(true);
    camera_ = GetNode().Require<Camera>();
    referenceObject_ = Scenes::Get().Require(referencePath_);
    observeWindow_ = Scenes::Get().Require(windowPath_);
}

void CameraEageScroll::OnDestroy() {
    Input::Get().SetMultiTouch(false);
}

void CameraEageScroll::Update() {
    if (!HomelandConfig::Instance().CameraScroll()) return;
    HandleDrag();
    HandleMobileZoom();
    Adjust();
}

float CameraEageScroll::ZoomUpperBound() const {
    // At size 1000, a map of 3000 by 2000 pixels in a window of 1500 by 1000 has a fit of 2, and
    // the bound is 1960. At size 2000 the same map is half as large on screen, the fit is 1 and
    // the bound is 1960 again. The smaller axis decides, so that the map still covers the window
    // on the other.
    const Vec2 fit = referenceObject_.ScreenRect().Size() / observeWindow_.ScreenRect().Size();
    return camera_->OrthographicSize() * std::min(fit.x, fit.y) * kSafeArea;
}

void CameraEageScroll::HandleDrag() {
    const Input& input = Input::Get();
    if (input.TouchCount() != 1) return;
    // Only this starts a pinch afresh: after a frame of no or three fingers, it goes on from where it was.
    oldMobilePosition0_ = oldMobilePosition1_ = Vec2(0);
    if (input.PointerDown()) {
        isDraging_ = true;
        dragStartMousePosition_ = input.PointerPosition();
        dragStartCameraPosition_ = GetNode().Position();
    }
    if (!input.PointerHeld()) isDraging_ = false;
    // Measured from where the drag began and not from the last frame. The difference is start
    // minus present, so a finger that moves right sends the camera left and the map follows the
    // finger.
    if (isDraging_)
        GetNode().SetPosition(dragStartCameraPosition_ + ToWorld(dragStartMousePosition_ - input.PointerPosition()));
}

void CameraEageScroll::HandleMobileZoom() {
    const auto touches = Input::Get().Touches();
    if (touches.size() != 2) return;
    if (touches[0].phase != Touch::Phase::Moved && touches[1].phase != Touch::Phase::Moved) return;

    const bool spread = IsEnlarge(oldMobilePosition0_, oldMobilePosition1_, touches[0].position, touches[1].position);
    oldMobilePosition0_ = touches[0].position;
    oldMobilePosition1_ = touches[1].position;

    // A room's own size may lie beyond a bound; then it can only be left towards the other.
    const float upper = ZoomUpperBound();
    const float lower = upper * kLowerBoundShare;
    // Each frame with movement makes one such step, however far the fingers went: for an upper
    // bound of 1960 the step is 98 and the lower bound 588.
    const float step = upper * kZoomStepShare;
    const float size = camera_->OrthographicSize();
    if (spread && size > lower) camera_->SetOrthographicSize(std::max(size - step, lower));
    if (!spread && size < upper) camera_->SetOrthographicSize(std::min(size + step, upper));
}

void CameraEageScroll::Adjust() {
    const Rect map = referenceObject_.ScreenRect();
    const Rect window = observeWindow_.ScreenRect();
    Vec2 gap{0};
    // With the window from 0 to 1000 and the map from 40 to 3000, the gap is 40, and the camera
    // moves right until the map's edge is at 0. When the map is at least as wide as the window,
    // only one of the two terms can be above zero; a narrower map is centred instead.
    for (const int axis : {0, 1}) {
        if (map.Size()[axis] < window.Size()[axis])
            gap[axis] = map.Centre()[axis] - window.Centre()[axis];
        else
            gap[axis] =
                std::max(0.f, map.min[axis] - window.min[axis]) - std::max(0.f, window.max[axis] - map.max[axis]);
    }
    GetNode().MoveBy(ToWorld(gap));
}

Vec2 CameraEageScroll::ToWorld(Vec2 pixels) const {
    // Taking away the world point of pixel zero removes the camera's own position and leaves a
    // distance at the present zoom.
    return camera_->ScreenToWorld(pixels) - camera_->ScreenToWorld(Vec2(0));
}

} // namespace game
