/*
 * Shows the current user's data and switches between the invitation and the registered player's
 * part. Start is a full refresh that can be repeated, which is why UIUpdate just calls it. The
 * buttons open the profile editor and the account dialogs, which do the actual work.
 */
#include "lobby/account/HallAccountUICtrl.h"

#include "app/GameZone.h"
#include "app/images/AsyncImageManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/account/AccountRegisterUICtrl.h"
#include "lobby/account/AccountSignUICtrl.h"
#include "lobby/account/ProfileEditorUICtrl.h"
#include "player/UserInfo.h"

namespace game {

using namespace engine;

void HallAccountUICtrl::Init(const Node& page) {
    const Node parent = page.Require("View/Viewport/Content/Parent");
    top_ = parent.Require("Top");
    OnClick(top_, "EditBtn", this, &HallAccountUICtrl::ClickEdit);
    notSignItem_ = parent.Require("NotAccount");
    OnClick(notSignItem_, "SignInBtn", this, &HallAccountUICtrl::ClickSignIn);
    OnClick(notSignItem_, "RegisterBtn", this, &HallAccountUICtrl::ClickRegister);
    signItem_.Init(parent.Require("Account"));
}

void HallAccountUICtrl::Start() {
    const UserInfo& info = UserInfo::Instance();
    // Before there is user data an empty record stands in, so name and picture address are empty
    // instead of the access failing.
    const MSGUserData user = info.selfData.value_or(MSGUserData{});
    AsyncImageManager::Instance().SetImage(top_.Require<RawImage>("PhotoMask/Photo"), user.avatar);
    top_.Require<Text>("Name")->SetText(user.name);
    top_.Require<Text>("ID")->SetText("ID:" + std::to_string(GameZone::Instance().TalvyUserId));
    notSignItem_.SetActive(!info.IsSigned());
    signItem_.Visible(info.IsSigned());
    // Runs even while the part is hidden, so its tabs and figures are already current when it
    // appears.
    signItem_.Start();
}

void HallAccountUICtrl::ClickEdit() const {
    ProfileEditorUICtrl::Instance().Show(false);
}

void HallAccountUICtrl::ClickSignIn() const {
    // No callbacks are passed, because in the main scene the dialog hands the new account to
    // AccountSwitch itself.
    AccountSignUICtrl::Instance().Show();
}

void HallAccountUICtrl::ClickRegister() const {
    AccountRegisterUICtrl::Instance().Show();
}

} // namespace game
