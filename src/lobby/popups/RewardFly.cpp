/*
 * Drives the overlay that both flies share. Show sets the amount and starts the run; timers launch
 * the icons, the subclass brings each to FlyIn, and Land counts them in by index. The first
 * landing refreshes the top bar, and the last one fades the overlay out and leads to Close, which
 * runs the waiting calls. Init, SetMask and Start have to come before the first Show, as they set
 * the nodes and the aim.
 */
#include "lobby/popups/RewardFly.h"

#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "app/util/Saturate.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kMaskAlpha = 0.6f;
constexpr float kLaunchGap = 0.2f;
constexpr float kFlyInSeconds = 1.3f;
} // namespace

void RewardFly::Init(const Node& panel) {
    panel_ = panel;
    target_ = panel.Require("Target");
    banner_ = panel.Require("Banner");
    isShowing_ = false;
    closeCall_.Clear();
    panel.Hide();
}

void RewardFly::Start(const Node& iconInTop) const {
    target_.SetWorldPosition(iconInTop.WorldPosition());
}

void RewardFly::Show(int amount, Action call) {
    // With 100 on show, another 50 makes it 150; when nothing is showing, the old total is
    // dropped.
    showing_ = isShowing_ ? SaturatingSum(showing_, amount) : amount;
    banner_.Require<Text>("ValueShow")->SetText(AmountText(showing_));
    // Comes before the early return, so that a reward added to a running fly still gets its call.
    closeCall_.Append(std::move(call));
    if (std::exchange(isShowing_, true)) return;
    DoAnimation();
    panel_.Show();
}

void RewardFly::DoAnimation() {
    Tween::KillAll(mask_); // the other fly may be fading it out
    mask_.Get<Graphic>()->SetColor(GameZone::TransparentBlackColor);
    mask_.Show();
    Tween::Fade(mask_, kMaskAlpha, kFadeSeconds);
    banner_.SetOpacity(0);
    Tween::Opacity(banner_, 1, kFadeSeconds);
    PlayShowSound();
    for (int idx = 0; idx < count_; ++idx) {
        Item(idx).Hide();
        // Icon 0 starts after 0.2 seconds and icon 5 after 1.2, so they leave one by one.
        Waits::Get().Seconds(panel_, static_cast<float>(idx + 1) * kLaunchGap, [this, idx] { Launch(idx, Item(idx)); });
    }
}

void RewardFly::FlyIn(int idx, float endScale) {
    const Node item = Item(idx);
    // Ends what Launch left running on the icon, which would pull against the two tweens below.
    Tween::KillAll(item);
    Tween::Scale(item, endScale, kFlyInSeconds);
    Tween::Move(item, target_.Position(), kFlyInSeconds).Then([this, idx] { Land(idx); });
}

void RewardFly::Land(int idx) {
    Item(idx).Hide();
    if (idx == 0) {
        UpdateTopBar();
        PlayCollectSound();
        // Remembers the total at this refresh, so that Close can tell whether more came later.
        counted_ = showing_;
    }
    // Every other icon shakes the phone and bumps the target: 0, 2 and 4 out of six.
    if (idx % 2 == 0) {
        SoundManager::Instance().PlayVibration();
        const Node icon = target_.Require("Icon");
        Tween::Scale(icon, 1.2f, 0.1f).Then([icon] { icon.SetScale(1); });
    }
    // Ends the run by index, not by a count, so the icon launched last must also be the last to
    // land.
    if (idx == count_ - 1) PreClose();
}

void RewardFly::PreClose() {
    Tween::Fade(mask_, 0, kFadeSeconds);
    Tween::Opacity(banner_, 0, kFadeSeconds).Then([this] { Close(); });
}

void RewardFly::Close() {
    mask_.Hide();
    panel_.Hide();
    if (counted_ != showing_) UpdateTopBar(); // a reward was added after the first landing
    // Before the callbacks, so that one of them can start a fly of its own.
    isShowing_ = false;
    closeCall_();
}

} // namespace game
