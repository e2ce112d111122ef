#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "lobby/account/CredentialsForm.h"
#include "server/records/AccountRecords.h"

namespace game {

/// The dialog that signs in by e-mail address and password, in the boot scene and in the main scene.
class AccountSignUICtrl : public engine::Singleton<AccountSignUICtrl> {
public:
    void Init(const engine::Node& panel);
    /// `loginCall` runs in the boot scene only, once the account's save is in; `closeCall` when the player gives up.
    void Show(engine::Action loginCall = {}, engine::Action closeCall = {});
    void Visible(bool visible) const { popup_.Panel().SetActive(visible); }
    void Close();

private:
    void ClickClose();
    void ClickForgot() const;
    void ClickSignIn();
    void LoginEmailCall(bool succeed, const std::optional<MSGUserData>& data);

    Popup popup_;
    CredentialsForm form_;
    engine::Node maskGo_;
    int oldUserId_ = 0;
    engine::OneShot<> loginCall_;
    engine::OneShot<> closeCall_;
};

} // namespace game
