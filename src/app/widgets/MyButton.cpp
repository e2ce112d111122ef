/*
 * Adds a click sound, a brief shrink and a label outline to the base button. Press only restarts a
 * clock; Animate advances it and derives the scale from it, down in the first step and back up in
 * the second. The outline follows whenever the base class refreshes its interactable look.
 */
#include "app/widgets/MyButton.h"

#include "app/sound/SoundManager.h"
#include "engine/animation/Ease.h"
#include "engine/layout/Attributes.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

namespace {
constexpr float kShrunk = 0.95f;
constexpr float kStepSeconds = 0.1f; // each way
} // namespace

void MyButton::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes.Read("click", click_);
    attributes.Read("label", label_);
    Color outline;
    // Without the attribute the optional stays empty, and ShowLabel leaves the label alone.
    if (attributes.Read("disabled-outline", outline)) disabledOutline_ = outline;
}

void MyButton::Press(Vec2 point) {
    Button::Press(point);
    if (click_) SoundManager::GetInstance().PlayUIBtnClick();
    DoBtnScale();
}

// A press while it shrinks starts again from the scale that it has reached.
void MyButton::DoBtnScale() {
    shrinkFrom_ = ShownPressedScale();
    pressSeconds_ = 0;
}

void MyButton::Animate(float seconds) {
    // At two steps or more the button is at rest. The initial value of 1 second lies past that, so
    // nothing moves before the first press.
    if (pressSeconds_ >= 2 * kStepSeconds) return;
    // The cap makes the last frame land exactly on the end, where the scale is 1 again, however
    // long the frame was.
    pressSeconds_ = std::min(pressSeconds_ + seconds, 2 * kStepSeconds);
    if (pressSeconds_ < kStepSeconds)
        ShowPressedScale(Lerp(shrinkFrom_, kShrunk, Eased(Ease::OutQuad, pressSeconds_ / kStepSeconds)));
    else
        ShowPressedScale(Lerp(kShrunk, 1.0f, Eased(Ease::OutQuad, pressSeconds_ / kStepSeconds - 1)));
}

void MyButton::OnRunningChanged() {
    Button::OnRunningChanged();
    // An animation cut short would otherwise leave the button partly shrunk.
    if (pressSeconds_ < 2 * kStepSeconds) ShowPressedScale(1);
    pressSeconds_ = 2 * kStepSeconds;
}

void MyButton::ShowInteractable() {
    Button::ShowInteractable();
    ShowLabel();
}

void MyButton::ShowLabel() {
    if (label_.empty() || !disabledOutline_) return;
    const auto label = GetNode().Find(label_).Get<Text>();
    if (!label) return;
    // Read once, before the first change of colour; a later read could return the disabled colour
    // instead.
    if (!enabledOutline_) enabledOutline_ = label->OutlineColor();
    label->SetOutlineColor(ShowsDisabledSprite() ? *disabledOutline_ : *enabledOutline_);
}

} // namespace game
