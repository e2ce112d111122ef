/*
 * Slides a title with the gained experience in, and on OK slides it out before the lobby's bar is
 * brought up to date. Show starts the entrance, ClickClose the exit, and the end of the button's
 * shrinking leads to Close. CloseCall runs last, from the callback given to the lobby.
 */
#include "lobby/popups/ExpRewardUICtrl.h"

#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/HallUICtrl.h"

namespace game {

using namespace engine;

void ExpRewardUICtrl::Init(const Node& panel) {
    panel_ = panel;
    title_ = panel.Require("Title");
    okBtn_ = panel.Require("OKBtn");
    OnClick(okBtn_, "", this, &ExpRewardUICtrl::ClickClose);
    panel.Hide();
}

void ExpRewardUICtrl::Show(bool isGame, int getValue) const {
    // It may still be closing.
    Tween::KillAll(title_);
    // A shrink still running from the last close would end in Close and hide the panel now being
    // shown.
    Tween::KillAll(okBtn_);

    const auto ok = okBtn_.Get<Button>();
    // OK stays off until the title has arrived, so the exit can't start against the entrance.
    ok->SetInteractable(false);
    okBtn_.SetScale(1);
    title_.SetPosition(panel_.Require("OutPos").Position());
    Tween::Move(title_, panel_.Require("InPos").Position(), 1).With(Ease::OutBack).Then([ok] {
        ok->SetInteractable(true);
    });
    title_.Require("WonFont").SetActive(isGame);
    title_.Require("GetFont").SetActive(!isGame);
    title_.Require<Text>("Reward")->SetText(NumberExpand::SelfString(getValue));
    panel_.Show();
}

void ExpRewardUICtrl::ClickClose() {
    SoundManager::Instance().PlayExpClose();
    Tween::Move(title_, panel_.Require("OutPos").Position(), 0.8f).With(Ease::InBack);
    // This takes 1 second and the title's exit 0.8, so the title is out before the panel hides.
    Tween::Scale(okBtn_, 0, 1).Then([this] { Close(); });
    okBtn_.Get<Button>()->SetInteractable(false);
}

void ExpRewardUICtrl::Close() {
    panel_.Hide();
    // A match entered while the bar fills would get the level-up on top of its card.
    const Node shield = panel_.Parent().Require("ExpShield");
    // Needed only if something waits for the close; otherwise the lobby stays usable while the bar
    // fills.
    shield.SetActive(bool(CloseCall));
    HallUICtrl::Instance().UpdateExperience([this, shield] {
        shield.Hide();
        CloseCall();
    });
}

} // namespace game
