#pragma once

#include "support/PlayerTest.h"

#include <nlohmann/json.hpp>

/// The ways through the account dialogs that their tests share.
class AccountFixture : public PlayerTest {
protected:
    static constexpr auto kEmail = "ada@example.com";
    static constexpr auto kPassword = "tr0mb0ne-77";

    /// Taps, and lets whatever that opens or asks for arrive.
    void Press(std::string_view path, Where where = Where::current()) {
        TapWhenReady(path, 5, where);
        Wait(0.5, where);
    }

    void OpenAccountPage() { Press("Bottom/Info/Defult"); }

    void Enter(const std::string& dialog, const std::string& email, const std::string& password = kPassword) {
        Fill(dialog + "/EmailInput", email);
        Fill(dialog + "/PasswordInput", password);
    }

    /// From the lobby.
    void Register(const std::string& email = kEmail) {
        Press("MenuBtn");
        Press("GameSettings/Register");
        Enter("AccountRegister", email);
        Press("AccountRegister/RegisterBtn");
    }

    /// From the open dialog.
    void SignIn(const std::string& email = kEmail, const std::string& password = kPassword) {
        Enter("AccountSign", email, password);
        Press("AccountSign/SignInBtn");
    }

    nlohmann::json LastSent(std::string_view path) const { return nlohmann::json::parse(network.LastBody(path)); }
};
