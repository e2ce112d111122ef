/*
 * Opens the settings pop-up and leads from it to help, support and the account dialogs. Init wires
 * the buttons and switches, Start picks the account buttons by sign-in state, and Show refreshes
 * the switches before opening. Every button here that leads elsewhere also hides the pop-up, so it
 * doesn't stay open over the next screen.
 */
#include "lobby/settings/GameSettingsUICtrl.h"

#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "lobby/account/AccountRegisterUICtrl.h"
#include "lobby/account/AccountSignUICtrl.h"
#include "lobby/settings/FQAUICtrl.h"
#include "lobby/settings/HowPlayUICtrl.h"
#include "player/UserInfo.h"

namespace game {

using namespace engine;

void GameSettingsUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    const Node content = panel.Require("Content");
    switches_.Init(content);
    OnClick(content, "CloseBtn", this, &GameSettingsUICtrl::ClickClose);
    OnClick(content, "HowPlay", this, &GameSettingsUICtrl::ClickHowPlay);
    OnClick(content, "Faq", this, &GameSettingsUICtrl::ClickFAQ);
    OnClick(content, "Support", this, &GameSettingsUICtrl::ClickSupport);
    OnClick(content, "Register", this, &GameSettingsUICtrl::ClickRegister);
    // Signing in and switching accounts open the same dialog; the two buttons differ only in when
    // they are shown.
    for (const char* name : {"SignIn", "SwitchAccount"}) OnClick(content, name, this, &GameSettingsUICtrl::ClickSignIn);
}

void GameSettingsUICtrl::Start() const {
    // Find and the check below let this run before there is a panel, where Require is for nodes
    // that must exist.
    const Node content = popup_.Panel().Find("Content");
    if (!content) return;
    const bool isSigned = UserInfo::Instance().IsSigned();
    // A guest sees Register and SignIn, a signed-in player only SwitchAccount.
    content.Require("Register").SetActive(!isSigned);
    content.Require("SignIn").SetActive(!isSigned);
    content.Require("SwitchAccount").SetActive(isSigned);
}

// Leaves the account buttons as the last Start set them, so a change of sign-in state needs
// another Start.
void GameSettingsUICtrl::Show() const {
    SoundManager::GetInstance().PlayUIPop();
    switches_.Refresh(); // the pause dialog has the same switches
    popup_.Open();
}

// Only this way out plays the closing sound; the others go straight to another screen.
void GameSettingsUICtrl::ClickClose() const {
    SoundManager::GetInstance().PlayUIClose();
    popup_.Hide();
}

void GameSettingsUICtrl::ClickHowPlay() const {
    HowPlayUICtrl::Instance().Show();
    popup_.Hide();
}

void GameSettingsUICtrl::ClickFAQ() const {
    FQAUICtrl::Instance().Show();
    popup_.Hide();
}

void GameSettingsUICtrl::ClickSupport() const {
    popup_.Hide();
    GameZone::Instance().ClickSupport();
}

void GameSettingsUICtrl::ClickRegister() const {
    popup_.Hide();
    AccountRegisterUICtrl::Instance().Show();
}

void GameSettingsUICtrl::ClickSignIn() const {
    popup_.Hide();
    AccountSignUICtrl::Instance().Show();
}

} // namespace game
