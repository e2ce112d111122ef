#pragma once

#include "server/records/AccountRecords.h"
#include "server/records/RequestRecords.h"
#include "server/transport/RequestSender.h"

namespace game {

class Session;

/// Signing in, registering and asking for a new password. A part of `TalvyGameLogin`.
class AccountRequests {
public:
    /// On failure there is no user, and the player has been told why.
    using SignInCall = std::function<void(bool success, const std::optional<MSGUserData>& user)>;

    explicit AccountRequests(Session& session) : session_(session) {}

    /// The start-up sign-in: by the stored token (at once), else by the remembered credentials, else by device.
    void Login(engine::Action call);
    void LoginWithEmailAndPassward(const std::string& email, const std::string& passward, SignInCall call);
    void RegisterWithEmailAndPassward(const std::string& email, const std::string& passward, SignInCall call);
    /// `call` runs only when the server accepts.
    void ForgotPassward(const std::string& email, engine::Action call);

private:
    MSGLoginBody InitLoginBody(std::optional<std::string> email = {}, std::optional<std::string> pwd = {}) const;
    void LoginPost(const MSGLoginBody& body);
    void EmailPost(const RetryRule& rule, const std::string& email, const std::string& passward, SignInCall call);

    Session& session_;
};

} // namespace game
