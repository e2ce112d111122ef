/*
 * Shows the full-card panel and plays the animation that belongs to the skin. Show stores the
 * callback and makes the panel visible; then either the card conducts skin 0 or SkinAnimation
 * picks a sequence. Each sequence is a chain of callbacks that ends in Close, directly or after a
 * delay, and Close hides the panel and runs the stored callback.
 */
#include "round/finale/FullHouseUICtrl.h"

#include "app/FrameScheduler.h"
#include "app/sound/SoundManager.h"
#include "app/widgets/AnimationCall.h"
#include "app/widgets/SkeletonAnimHelper.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

namespace {
/// Shows the part and plays its clip once.
void PlayOnce(const Node& part, Action then) {
    const auto animator = part.Require<Animator>();
    // Disabled before the next step runs, because that step may hide the part or start another
    // one.
    AnimationCall::On(part, [animator, then = std::move(then)] {
        animator->SetEnabled(false);
        then();
    });
    part.Show();
    animator->Play();
}
} // namespace

void FullHouseUICtrl::Init(const Node& panel) {
    thisGo_ = panel;
    panel.Hide();
}

void FullHouseUICtrl::UpdateSkin() {
    ReplaceSkinCopy(skinGo_, BingoSkinManager::Instance().GetFullHouse(), thisGo_);
}

void FullHouseUICtrl::Show(Action call) {
    // The skin's copy is made on first use if UpdateSkin hasn't run yet, and is then reused for
    // later celebrations.
    if (!skinGo_) UpdateSkin();
    closeCall_ = std::move(call);
    SoundManager::GetInstance().PlayFullHouse();
    // The last celebration may have left it showing.
    thisGo_.Require("Effect").Hide();
    thisGo_.Show();
}

void FullHouseUICtrl::Skin0Animation(float target, bool ani, float time) const {
    // Without animation the scale is set at once and the time is ignored.
    if (ani)
        Tween::Scale(skinGo_.Require("Icon"), target, time);
    else
        skinGo_.Require("Icon").SetScale(target);
}

void FullHouseUICtrl::SkinAnimation(int skinIdx) {
    // With a damaged bundle there is nothing to wait for.
    if (!skinGo_) return ShowEffect(2);
    // Every branch must reach Close in the end, or the round would wait forever for its callback.
    // ShowEffect and AutoClose both see to that.
    switch (skinIdx) {
    case 1: return PlayOnce(skinGo_, [this] { ShowEffect(2); });
    case 2: return Skin2Animation();
    case 3: return Skin3Animation();
    case 4: return PlayFigureThenClose("FullHouse");
    case 5: return PlayFigureThenClose("Mask/Animation");
    case 6: return Skin6Animation();
    default: return PlayOnce(skinGo_, [this] { AutoClose(2); });
    }
}

void FullHouseUICtrl::Skin2Animation() {
    const Node beer = skinGo_.Require("Beer");
    const Node spray = skinGo_.Require("Spray");
    const Node bubble = spray.Require("bubble");
    // The copy is reused, so the spray can still be visible from last time.
    spray.Hide();
    // The glass plays first and gives way to the spray; the bubble appears only after the spray's
    // clip, and the panel closes 3 seconds later.
    PlayOnce(beer, [=, this] {
        beer.Hide();
        bubble.Hide();
        PlayOnce(spray, [=, this] {
            bubble.Show();
            AutoClose(3);
        });
    });
}

void FullHouseUICtrl::Skin3Animation() {
    const Node coins = skinGo_.Require("Effect");
    coins.Hide();
    SkeletonAnimHelper::DoAnimation(skinGo_.Require<Skeleton>("People"), "animation", 2, [this, coins] {
        coins.Show();
        // AutoClose won't do here, as the coins have to be hidden before the panel closes.
        FrameScheduler::Instance().Delay(3, [this, coins] {
            coins.Hide();
            Close();
        });
    });
}

void FullHouseUICtrl::Skin6Animation() {
    const Node light = skinGo_.Require("LightIcon");
    light.Hide();
    // Tweens left from an earlier run would work against the values set below.
    Tween::KillAll(light);
    PlayOnce(skinGo_.Require("Skin6FullHouse"), [this, light] {
        // The last run ended at scale 10 and fully faded, so both are reset before the light
        // shows.
        light.SetScale(1);
        light.Require<Image>()->SetColor(kWhite);
        light.Show();
        Tween::Fade(light, 0, 1).With(Ease::Linear);
        // Both tweens last one second, and this one alone closes the panel.
        Tween::Scale(light, 10, 1).With(Ease::Linear).Then([this] { Close(); });
    });
}

void FullHouseUICtrl::PlayFigureThenClose(std::string_view path) {
    SkeletonAnimHelper::DoAnimation(skinGo_.Require<Skeleton>(path), "animation", [this] { AutoClose(2); });
}

// Also schedules the close, so a caller must not add an AutoClose of its own.
void FullHouseUICtrl::ShowEffect(float seconds) {
    thisGo_.Require("Effect").Show();
    AutoClose(seconds);
}

void FullHouseUICtrl::AutoClose(float seconds) {
    FrameScheduler::Instance().Delay(seconds, [this] { Close(); });
}

void FullHouseUICtrl::Close() {
    // Hidden first, so the callback finds the panel already gone.
    thisGo_.Hide();
    closeCall_();
}

} // namespace game
