/*
 * Sends the typed address to the server with the request for a reset mail. The field's check
 * switches the submit button on or off as an edit ends, so ClickSubmit does no check of its own.
 * The callback handed to the server opens a notice and hides the dialog. Init has to come first,
 * since the rest works on the bound panel.
 */
#include "lobby/account/AccountForgotUICtrl.h"

#include "app/GameZone.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "app/dialogs/TipMsgUICtrl.h"
#include "app/sound/SoundManager.h"
#include "app/text/StringUtils.h"
#include "engine/ui/Button.h"
#include "server/TalvyGameLogin.h"

namespace game {

using namespace engine;

void AccountForgotUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    const Node content = panel.Require("Content");
    email_.Bind(content.Require("EmailInput"), StringUtils::IsEmail, {.error = content.Require("EmailError")},
                [this] { SetSubmitState(email_.IsRight()); });
    OnClick(content, "Submit", this, &AccountForgotUICtrl::ClickSubmit);
    OnClick(content, "CloseBtn", this, &AccountForgotUICtrl::ClickClose);
}

void AccountForgotUICtrl::Show() {
    SoundManager::GetInstance().PlayUIPop();
    // Clearing runs the check on an empty text, which fails, so the submit button is off when the
    // dialog opens.
    email_.Clear();
    popup_.Open();
}

void AccountForgotUICtrl::SetSubmitState(bool enable) const {
    popup_.Panel().Require<Button>("Content/Submit")->SetInteractable(enable);
}

void AccountForgotUICtrl::ClickClose() const {
    SoundManager::GetInstance().PlayUIClose();
    popup_.Shrink();
}

void AccountForgotUICtrl::ClickSubmit() const {
    TalvyGameLogin::Instance().ForgotPassward(email_.GetText(), [this] { ShowHasBeenSentTip(); });
}

void AccountForgotUICtrl::ShowHasBeenSentTip() const {
    constexpr auto kSent = "The email has been sent!";
    SoundManager::GetInstance().PlayUIPop();
    // The notice goes through a different dialog in the boot scene.
    if (GameZone::Instance().Scene_Preing)
        TipCmnUICtrl::Instance().Show(kSent);
    else
        TipMsgUICtrl::Instance().Show(kSent);
    Close();
}

} // namespace game
