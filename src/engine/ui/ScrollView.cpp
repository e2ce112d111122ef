/*
 * Moves a content node along one axis and derives the offset from the node's position each time
 * instead of storing it. Grab, Drag and Drop move it directly, while Wheel only records a distance
 * that is left to go. Animate turns drags into a velocity while held, and afterwards applies the
 * velocity, the wheel's distance and the pull back from an end.
 */
#include "engine/ui/ScrollView.h"

#include "engine/layout/Attributes.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kWheelStep = 220;
constexpr float kResistance = 0.4f; // share of a drag that counts beyond an end
constexpr float kSlowest = 20;
// Rates of decay, per second.
constexpr float kFriction = 2.4f;
constexpr float kSpring = 14;
constexpr float kBrake = 30;
constexpr float kFollow = 20;

// The share of a gap that closes in this time, which makes the motion independent of the frame
// rate. At rate 20, a frame of 0.05 s closes 1 - e^-1, about 63 percent.
float Closed(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}
} // namespace

void ScrollView::Configure(Attributes& attributes) {
    attributes.Read("content", contentPath_);
    attributes.Read("horizontal", horizontal_);
}

void ScrollView::Awake() {
    GetNode().SetTakesTaps(true);
    GetNode().Require(contentPath_);
}

// Measured in the viewport's space with the content's scale applied. With the viewport's top at
// 300 and the content's top at 500, the vertical offset is 200.
float ScrollView::Offset() const {
    const Node content = Content();
    const Rect view = content.Parent().LocalRect();
    const Rect own = Transform::From(content.Position(), 0, content.Scale()).Bounds(content.LocalRect());
    return horizontal_ ? view.min.x - own.min.x : own.max.y - view.max.y;
}

float ScrollView::MaxOffset() const {
    const Node content = Content();
    return std::max((content.Size() * content.Scale() - content.Parent().Size())[horizontal_ ? 0 : 1], 0.0f);
}

// Signed: negative before the start, positive past the far end, 0 between them. With a maximum of
// 400, an offset of 430 gives 30.
float ScrollView::Overshoot() const {
    const float offset = Offset();
    return offset - std::clamp(offset, 0.0f, MaxOffset());
}

// A positive step raises the offset, which means moving the content left or up.
void ScrollView::MoveBy(float step) {
    if (step != 0) Content().MoveBy(horizontal_ ? Vec2(-step, 0) : Vec2(0, step));
}

void ScrollView::ScrollTo(float offset) {
    velocity_ = wheelLeft_ = 0;
    MoveBy(std::clamp(offset, 0.0f, MaxOffset()) - Offset());
}

void ScrollView::Grab() {
    held_ = true;
    velocity_ = wheelLeft_ = dragged_ = 0;
}

void ScrollView::Drag(Vec2 from, Vec2 to) {
    const Transform toView = Content().Parent().ScreenTransform().Inverse();
    const Vec2 move = toView(to) - toView(from);
    const float step = horizontal_ ? -move.x : move.y;
    const float before = Overshoot();
    MoveBy(step);
    // The full step is made first, then the part that went further out is cut to kResistance. From
    // an overshoot of 10, a step of 20 reaches 30 and is pulled back by 12, to 18. A drag back
    // towards the content has the opposite sign and keeps its full length.
    if (const float further = Overshoot() - before; further * Overshoot() > 0) MoveBy(further * (kResistance - 1));
    dragged_ += step;
}

// The velocity stays, so Animate goes on with the glide.
void ScrollView::Drop() {
    held_ = false;
}

void ScrollView::Wheel(float steps) {
    const float offset = Offset();
    velocity_ = 0;
    // The target includes what earlier turns left to go, so quick turns add up, and it is clamped
    // to the ends. From offset 100 with nothing left, -1 step aims at 320; with a maximum of 300
    // only 200 remains.
    wheelLeft_ = std::clamp(offset + wheelLeft_ - steps * kWheelStep, 0.0f, MaxOffset()) - offset;
}

void ScrollView::OnRunningChanged() {
    held_ = false;
    velocity_ = wheelLeft_ = 0;
}

void ScrollView::Animate(float seconds) {
    if (seconds <= 0) return;
    const float dragged = std::exchange(dragged_, 0.0f);
    if (held_) {
        // Drag has already moved the content, so here only the velocity is learnt. Smoothing keeps
        // one uneven frame from deciding the speed of the release.
        velocity_ = Lerp(velocity_, dragged / seconds, Closed(kFollow, seconds));
        return;
    }
    // The last unit is taken whole, since a share of the rest would never reach the target.
    const float wheeled = std::abs(wheelLeft_) < 1 ? wheelLeft_ : wheelLeft_ * Closed(kFollow, seconds);
    wheelLeft_ -= wheeled;
    MoveBy(velocity_ * seconds + wheeled);

    const float overshoot = Overshoot();
    // Beyond an end the much stronger brake applies, so that the spring below soon wins over the
    // inertia.
    velocity_ *= 1 - Closed(overshoot == 0 ? kFriction : kBrake, seconds);
    if (std::abs(velocity_) < kSlowest) velocity_ = 0;
    MoveBy(-overshoot * (std::abs(overshoot) < 1 ? 1 : Closed(kSpring, seconds)));
}

} // namespace engine
