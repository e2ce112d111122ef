#pragma once

#include "engine/core/OneShot.h"
#include "server/records/Json.h"
#include "server/records/ReplyRecords.h"

/// Judges a reply by its response code. 0 is success; two codes end the session, with a message whose button quits;
/// any other is a rejection that the server explains.
namespace game::TalvyGameCode {

inline constexpr int UserNotLogin = 5001;
inline constexpr int UserIsBlocked = 5012;
/// Said of a reply that can't be read.
inline constexpr auto kServerError = "Server Error!!!";

constexpr bool IsUserNotLogin(int code) {
    return code == UserNotLogin;
}
constexpr bool IsUserBlock(int code) {
    return code == UserIsBlocked;
}

/// A message that is empty becomes `kServerError`.
void ShowCmnTip(const std::string& tipMsg, engine::Action call = {});
void SetGameEnd();
void ContactUs();
/// Forgets the stored sign-in and quits.
void CloseGame();

/// Handles a code other than 0. Without `cmnTipShow` only the end of the session is shown.
void Analysis(int code, const std::string& message, bool cmnTipShow);

/// True for an envelope of any kind with code 0.
template<class Response>
bool Analysis(const std::optional<Response>& response, bool cmnTipShow) {
    if (response && response->code == 0) return true;
    if (response)
        Analysis(response->code, response->message, cmnTipShow);
    else if (cmnTipShow)
        ShowCmnTip(kServerError);
    return false;
}

/// Reads the envelope of a reply text and judges it.
bool Accepted(std::string_view reply, bool cmnTipShow);

/// The `data` of a reply that is accepted and has such a record.
template<class Data>
std::optional<Data> Payload(std::string_view reply, bool cmnTipShow) {
    const auto response = FromJson<MSGBaseResponse>(reply);
    return Analysis(response, cmnTipShow) ? FromJson<Data>(response->data) : std::nullopt;
}

} // namespace game::TalvyGameCode
