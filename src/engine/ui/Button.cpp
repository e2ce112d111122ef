/*
 * Turns a press into a depth between 0 and 1 that scales the target node, and swaps sprites when
 * the button is switched off. `Press` and `Release` merely set a flag, and `Animate` moves the
 * depth towards it.
 */
#include "engine/ui/Button.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/NodeData.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::Configure(Attributes& attributes) {
    Control::Configure(attributes);
    attributes.Read("disabled-sprite", disabledSprite_);
    attributes.Read("pressed-scale", pressedScale_);
    attributes.Read("press-target", pressTarget_);
}

void Button::Press(Vec2) {
    pressed_ = true;
}

void Button::Animate(float seconds) {
    constexpr float kPressSeconds = 0.05f;
    constexpr float kReleaseSeconds = 0.1f;
    // Held for 0.025 s the depth goes from 0 to 0.5, which with a pressed scale of 0.94 shows as
    // 0.97; let go then, it needs 0.05 s to return.
    if (pressed_ || depth_ > 0) ShowDepth(Clamp01(depth_ + seconds / (pressed_ ? kPressSeconds : -kReleaseSeconds)));
}

void Button::OnRunningChanged() {
    // Resets at once rather than easing back, since `Animate` reaches running components only.
    pressed_ = false;
    if (depth_ > 0) ShowDepth(0);
}

void Button::ShowDepth(float depth) {
    depth_ = depth;
    ShowPressedScale(Lerp(1.0f, pressedScale_, depth));
}

void Button::ShowPressedScale(float scale) const {
    if (NodeData* target = GetNode().Find(pressTarget_).Data()) target->feedbackScale = scale;
}

float Button::ShownPressedScale() const {
    const NodeData* target = GetNode().Find(pressTarget_).Data();
    return target ? target->feedbackScale : 1;
}

bool Button::ShowsDisabledSprite() const {
    return !Interactable() && disabledSprite_ && enabledSprite_ && disabledSprite_ != enabledSprite_;
}

void Button::ShowInteractable() {
    if (!disabledSprite_) return Control::ShowInteractable();
    const auto image = GetNode().Get<Image>();
    // Takes up a sprite set meanwhile, but never mistakes the disabled one for it.
    if (!enabledSprite_ || image->GetSprite() != disabledSprite_) enabledSprite_ = image->GetSprite();
    image->SetSprite(Interactable() ? enabledSprite_ : disabledSprite_);
}

Ref<Button> OnClick(const Node& node, std::string_view path, Delegate<> listener) {
    auto button = node.Require<Button>(path);
    button->onClick.Add(std::move(listener));
    return button;
}

} // namespace engine
