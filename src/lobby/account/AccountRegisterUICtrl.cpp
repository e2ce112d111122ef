/*
 * Collects an address and a password through the shared form and sends them off to be registered.
 * The form owns the checks and the state of the register button, so ClickRegister sends what is
 * typed without looking at it again. The reply comes back in RegisterCall, which closes the dialog
 * and leaves the rest to AccountSwitch.
 */
#include "lobby/account/AccountRegisterUICtrl.h"

#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "lobby/account/AccountSignUICtrl.h"
#include "lobby/account/AccountSwitch.h"
#include "server/TalvyGameLogin.h"

namespace game {

using namespace engine;

void AccountRegisterUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    const Node content = panel.Require("Content");
    OnClick(content, "CloseBtn", this, &AccountRegisterUICtrl::ClickClose);
    OnClick(content, "SignInBtn", this, &AccountRegisterUICtrl::ClickSignIn);
    OnClick(content, "ContactBtn", this, &AccountRegisterUICtrl::ClickContact);
    form_.Bind(content, {content.Require("EamilError"), content.Require("EmailRight")},
               {content.Require("PasswordError"), content.Require("PasswardRight")},
               OnClick(content, "RegisterBtn", this, &AccountRegisterUICtrl::ClickRegister));
}

void AccountRegisterUICtrl::Show() {
    SoundManager::GetInstance().PlayUIPop();
    form_.Clear();
    popup_.Open();
}

void AccountRegisterUICtrl::ClickClose() const {
    SoundManager::GetInstance().PlayUIClose();
    popup_.Shrink();
}

void AccountRegisterUICtrl::ClickContact() const {
    GameZone::Instance().ClickSupport();
}

void AccountRegisterUICtrl::ClickSignIn() const {
    SoundManager::GetInstance().PlayUIBtnClick();
    // Hides at once, without the shrinking of ClickClose, because the sign-in dialog takes its
    // place.
    Close();
    AccountSignUICtrl::Instance().Show();
}

void AccountRegisterUICtrl::ClickRegister() {
    // Noted before the request goes out, so that RegisterCall can tell whether the reply belongs
    // to the same account.
    oldUserId_ = GameZone::Instance().TalvyUserId;
    TalvyGameLogin::Instance().RegisterWithEmailAndPassward(
        form_.Email(), form_.Passward(), std::bind_front(&AccountRegisterUICtrl::RegisterCall, this));
}

// The dialog closes on failure too. `userData` must be filled whenever `succeed` is true, since it
// is then dereferenced unchecked.
void AccountRegisterUICtrl::RegisterCall(bool succeed, const std::optional<MSGUserData>& userData) const {
    Close();
    // A request that gets lost is repeated as a sign-in, so the reply may be another account's.
    if (succeed) AccountSwitch::Instance().SignedIn(oldUserId_, *userData);
}

} // namespace game
