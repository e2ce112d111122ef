#pragma once

#include "engine/ui/Button.h"
#include "lobby/account/CheckedField.h"

namespace game {

/// What signing in and registering share: an e-mail address, a password that can be shown in clear, and a button that
/// works only while both pass their checks. Each of the two dialogs' controllers keeps one.
class CredentialsForm {
public:
    /// `content` holds "EmailInput", "PasswordInput" and "PasswordState".
    void Bind(const engine::Node& content, CheckedField::Marks emailMarks, CheckedField::Marks passwardMarks,
              const engine::Ref<engine::Button>& submit);
    /// Empties the fields and masks the password.
    void Clear();

    std::string Email() const { return email_.GetText(); }
    std::string Passward() const { return passward_.GetText(); }

private:
    void ClickPasswardState();
    void UpdatePasswardState(bool isShow);

    engine::Node content_;
    CheckedField email_;
    CheckedField passward_;
    bool passwardIsShow_ = false;
};

} // namespace game
