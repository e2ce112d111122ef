#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "lobby/account/CredentialsForm.h"
#include "server/records/AccountRecords.h"

namespace game {

/// The dialog that binds the player's account to an e-mail address and a password.
class AccountRegisterUICtrl : public engine::Singleton<AccountRegisterUICtrl> {
public:
    void Init(const engine::Node& panel);
    void Show();
    void Visible(bool visible) const { popup_.Panel().SetActive(visible); }
    void Close() const { popup_.Hide(); }

private:
    void ClickClose() const;
    void ClickContact() const;
    void ClickSignIn() const;
    void ClickRegister();
    void RegisterCall(bool succeed, const std::optional<MSGUserData>& userData) const;

    Popup popup_;
    CredentialsForm form_;
    int oldUserId_ = 0;
};

} // namespace game
