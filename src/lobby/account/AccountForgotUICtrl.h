#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "lobby/account/CheckedField.h"

namespace game {

/// The dialog that asks the server to mail a password reset. It opens over the sign-in dialog.
class AccountForgotUICtrl : public engine::Singleton<AccountForgotUICtrl> {
public:
    void Init(const engine::Node& panel);
    void Show();
    void Visible(bool visible) const { popup_.Panel().SetActive(visible); }
    void Close() const { popup_.Hide(); }
    void SetSubmitState(bool enable) const;

private:
    void ClickClose() const;
    void ClickSubmit() const;
    void ShowHasBeenSentTip() const;

    Popup popup_;
    CheckedField email_;
};

} // namespace game
