/*
 * Signs in with the form's address and password and then takes one of two paths. In the boot scene
 * it loads the account's save and runs the login callback; in the main scene AccountSwitch
 * compares the old and new ids and reloads if they differ. Both callbacks are set anew by Show, so
 * those of an earlier opening do not linger.
 */
#include "lobby/account/AccountSignUICtrl.h"

#include "app/GameZone.h"
#include "app/dialogs/BigMsgTipUICtrl.h"
#include "app/sound/SoundManager.h"
#include "lobby/account/AccountForgotUICtrl.h"
#include "lobby/account/AccountSwitch.h"
#include "player/DataManager.h"
#include "player/UserInfo.h"
#include "server/TalvyGameLogin.h"

namespace game {

using namespace engine;

void AccountSignUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    maskGo_ = panel.Require("Mask");
    const Node content = panel.Require("Content");
    OnClick(content, "CloseBtn", this, &AccountSignUICtrl::ClickClose);
    OnClick(content, "ForgotPassword", this, &AccountSignUICtrl::ClickForgot);
    form_.Bind(content, {.error = content.Require("EmailError")}, {.error = content.Require("PasswordError")},
               OnClick(content, "SignInBtn", this, &AccountSignUICtrl::ClickSignIn));
}

void AccountSignUICtrl::Show(Action loginCall, Action closeCall) {
    SoundManager::GetInstance().PlayUIPop();
    loginCall_ = std::move(loginCall);
    closeCall_ = std::move(closeCall);
    form_.Clear();
    maskGo_.Hide();
    popup_.Open();
}

void AccountSignUICtrl::Close() {
    popup_.Hide();
    closeCall_();
}

void AccountSignUICtrl::ClickClose() {
    SoundManager::GetInstance().PlayUIClose();
    // Ends in Close rather than in a bare shrink, so that the close callback learns that the
    // player gave up.
    popup_.Shrink([this] { Close(); });
}

void AccountSignUICtrl::ClickForgot() const {
    SoundManager::GetInstance().PlayUIBtnClick();
    AccountForgotUICtrl::Instance().Show();
}

void AccountSignUICtrl::ClickSignIn() {
    // Signing in to the current account would change nothing, so no request is sent.
    if (UserInfo::Instance().UserEmail() == form_.Email())
        return BigMsgTipUICtrl::Instance().Show("This account is already logged in");

    oldUserId_ = GameZone::Instance().TalvyUserId;
    // Stays up while the request is out; LoginEmailCall takes it down first, whatever the result.
    maskGo_.Show();
    TalvyGameLogin::Instance().LoginWithEmailAndPassward(form_.Email(), form_.Passward(),
                                                         std::bind_front(&AccountSignUICtrl::LoginEmailCall, this));
}

void AccountSignUICtrl::LoginEmailCall(bool succeed, const std::optional<MSGUserData>& data) {
    maskGo_.Hide();
    if (!succeed) return;
    // Close runs this callback, which stands for giving up. Without the clearing, a successful
    // sign-in would bring the profile editor back up.
    closeCall_.Clear();
    Close();
    if (GameZone::Instance().Scene_Preing)
        DataManager::Instance().Init([this] { loginCall_(); });
    else
        AccountSwitch::Instance().SignedIn(oldUserId_, *data);
}

} // namespace game
