/*
 * Signs the player in and handles registration and forgotten passwords. The start-up path runs
 * from `Login` to `LoginPost`, which posts until a reply brings a user or the account turns out to
 * be blocked. The e-mail paths share `EmailPost`, which reports to its caller after one send. Both
 * paths hand the user's id and token to the session, and `InitLoginBody` builds the body for all
 * of these requests.
 */
#include "server/requests/AccountRequests.h"

#include "app/dialogs/TipMsgUICtrl.h"
#include "server/Session.h"
#include "server/TalvyGameCode.h"
#include "server/TalvyGameConfig.h"

namespace game {

namespace {

/// The user that an e-mail sign-in brought; when there is none the player is told why.
std::optional<MSGUserData> UserOf(bool replied, const std::string& text) {
    // Without a reply, `text` holds the error and not JSON, so it isn't parsed.
    const auto reply = replied ? FromJson<MSGLoginData>(text) : std::nullopt;
    if (reply && reply->code == 0 && reply->data) return reply->data;

    // A rejection shows the server's message, and code 0 without a user shows "error". An
    // unreadable reply shows "Error", and a failed send shows its own text.
    if (reply)
        TalvyGameCode::ShowCmnTip(reply->code != 0 ? reply->message : "error");
    else
        TalvyGameCode::ShowCmnTip(replied ? "Error" : text);
    return std::nullopt;
}

} // namespace

void AccountRequests::Login(engine::Action call) {
    // Stored before the branches, because with a usable token the sign-in finishes within this
    // very call.
    session_.SetLoginCall(std::move(call));
    if (!session_.CanLoginPost())
        session_.LoginSuccess();
    else if (const auto remembered = session_.RememberedCredentials())
        LoginPost(InitLoginBody(remembered->email, remembered->password));
    else
        LoginPost(InitLoginBody());
}

void AccountRequests::LoginPost(const MSGLoginBody& body) {
    // `body` is captured by value: the reply comes after the caller's object may be gone, and the
    // same body may have to be posted again.
    RequestSender::Instance().Fetch(retry::kStartUpSignIn, ToJson(body), [this, body](const std::string& text) {
        const auto reply = FromJson<MSGLoginData>(text);
        if (reply && reply->code == 0 && reply->data) {
            session_.PrefsLoginData(reply->data->uid, reply->data->accessToken, "", "");
        } else if (reply && TalvyGameCode::IsUserBlock(reply->code)) {
            // Nothing is posted again from here, so a blocked account ends the start-up sign-in.
            TalvyGameCode::Analysis(reply, true);
        } else if (reply && reply->code != 0 && body.email) {
            // The password has changed, say; sending it again would never help.
            TalvyGameCode::ShowCmnTip(reply->message, [this] {
                // The credentials go first, then a body without an e-mail is posted, which makes
                // it a sign-in by device. Should that be rejected too, `body.email` is empty and
                // the branch below takes over.
                session_.ForgetCredentials();
                LoginPost(InitLoginBody());
            });
        } else {
            // This takes an unreadable reply, code 0 without a user and a rejected sign-in by
            // device.
            LoginPost(body);
        }
    });
}

void AccountRequests::LoginWithEmailAndPassward(const std::string& email, const std::string& passward,
                                                SignInCall call) {
    EmailPost(retry::kEmailSignIn, email, passward, std::move(call));
}

void AccountRequests::RegisterWithEmailAndPassward(const std::string& email, const std::string& passward,
                                                   SignInCall call) {
    EmailPost(retry::kRegister, email, passward, std::move(call));
}

void AccountRequests::EmailPost(const RetryRule& rule, const std::string& email, const std::string& passward,
                                SignInCall call) {
    TalvyGameConfig::Instance().UILoadingCallInvoke(true);
    RequestSender::Instance().Send(rule, ToJson(InitLoginBody(email, passward)),
                                   [=, this](bool replied, const std::string& text) {
                                       // The spinner closes before `UserOf`, which may open a tip.
                                       TalvyGameConfig::Instance().UILoadingCallInvoke(false);
                                       const auto user = UserOf(replied, text);
                                       // The session learns of the user before `call` runs, so the
                                       // caller can already count on it. The address and password
                                       // are passed on only after a success.
                                       if (user) session_.PrefsLoginData(user->uid, user->accessToken, email, passward);
                                       if (call) call(user.has_value(), user);
                                   });
}

void AccountRequests::ForgotPassward(const std::string& email, engine::Action call) {
    RequestSender::Instance().Send(retry::kForgotPassword, ToJson(InitLoginBody(email)),
                                   [call](bool replied, const std::string& text) {
                                       // Without a reply `text` is the error to show. With one,
                                       // `Accepted` judges it, and `call` stays unused after a
                                       // rejection.
                                       if (!replied)
                                           TipMsgUICtrl::Instance().Show(text);
                                       else if (TalvyGameCode::Accepted(text, true) && call)
                                           call();
                                   });
}

// The arguments decide the kind of request: none for a sign-in by device, an address alone for a
// forgotten password, both for an e-mail sign-in or a registration. The common block is copied as
// it stands now, so a later change in the session doesn't reach a body already built.
MSGLoginBody AccountRequests::InitLoginBody(std::optional<std::string> email, std::optional<std::string> pwd) const {
    const MSGCommonParam& common = session_.GetCmnParam();
    return {.commonParam = common, .deviceId = common.deviceId, .email = std::move(email), .pwd = std::move(pwd)};
}

} // namespace game
