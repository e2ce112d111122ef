#pragma once

#include "engine/core/OneShot.h"
#include "server/records/RequestRecords.h"

namespace game {

/// Who is asking: the block that begins every request, and the sign-in that the device remembers. A part of
/// `TalvyGameLogin`.
class Session {
public:
    struct EmailAndPassword {
        std::string email;
        std::string password;
    };

    Session();

    const MSGCommonParam& GetCmnParam() const { return cmnParam_; }
    /// The body of a request that carries nothing but the block.
    std::string CmnBodyJson() const;

    void SetPushToken(std::string token) { cmnParam_.pushToken = std::move(token); }
    void SetLocation(double longitude, double latitude);
    void SetAppAttributeData(std::string text) { cmnParam_.appsflyer = std::move(text); }
    const std::string& GetAttributionId() const { return cmnParam_.appsflyer; }

    /// False while the device has a sign-in that this version of the app made.
    bool CanLoginPost() const;
    /// `call` runs once, at the next `LoginSuccess`.
    void SetLoginCall(engine::Action call) { loginCall_ = std::move(call); }
    /// Adopts the stored sign-in.
    void LoginSuccess();
    /// Stores a new sign-in and adopts it. The e-mail and password are remembered when both are given.
    void PrefsLoginData(int uId, const std::string& uToken, const std::string& email, const std::string& passward);
    void PrefsDeleteToken();
    /// Makes the next start-up sign-in ask the server.
    void VoidLoginData();
    /// These two carry the stored sign-in across a wipe of the preferences.
    void PrefsGet_LoginData() { held_ = ReadStored(); }
    void PrefsSet_LoginData() { WriteStored(held_); }

    std::optional<EmailAndPassword> RememberedCredentials() const;
    void ForgetCredentials();

private:
    struct SignIn {
        std::string appVersion;
        int uid = 0;
        std::string token;
    };

    static SignIn ReadStored();
    static void WriteStored(const SignIn& signIn);

    MSGCommonParam cmnParam_;
    SignIn held_;
    engine::OneShot<> loginCall_;
};

} // namespace game
