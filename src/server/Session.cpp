/*
 * Keeps the player's sign-in between runs and fills in the common part of request bodies.
 * `CanLoginPost` tells whether the stored sign-in has to be renewed. A new one goes through
 * `PrefsLoginData`, which stores it and then calls `LoginSuccess` to spread it to the game, the
 * event reporting and `cmnParam_`. Email and password are kept apart from it, in `Credentials`,
 * and have their own way of being forgotten.
 */
#include "server/Session.h"

#include "app/GameZone.h"
#include "engine/outside/Credentials.h"
#include "engine/outside/Preferences.h"
#include "server/TalvyGameConfig.h"
#include "server/records/Json.h"
#include "services/PhoneInfo.h"
#include "services/events/TalvyEventCall.h"

namespace game {

using namespace engine;

namespace {
// Values already stored on a device are found by these exact names, odd spelling included; a
// changed key would lose them.
constexpr auto KEY__GAME_VERSION = "talvygameversion";
constexpr auto KEY__TALVY_GAME_USER_ID = "talvyuserid";
constexpr auto KEY__TALVY_GAME_USER_TOKEN = "talvyusertoken";
constexpr auto KEY__TALVY_GAME_EMAIL = "talvyemail";
constexpr auto KEY__TALVY_GAME_PASSWARD = "talvypassward";
} // namespace

Session::Session()
    : cmnParam_{.appId = TalvyGameConfig::APP_ID,
                .appVersion = PhoneInfo::GetAppVersion(),
                .platform = PhoneInfo::GetPlatform(),
                .country = PhoneInfo::GetCountry(),
                .language = PhoneInfo::GetLanguage(),
                .deviceId = PhoneInfo::GetDeviceId(),
                .accessType = PhoneInfo::GetAccessType(),
                .phone = PhoneInfo::GetPhone(),
                .system = PhoneInfo::GetSystem(),
                .appName = TalvyGameConfig::APP_NAME} {}

std::string Session::CmnBodyJson() const {
    return ToJson(MSGCommonBody{cmnParam_});
}

void Session::SetLocation(double longitude, double latitude) {
    cmnParam_.longitude = longitude;
    cmnParam_.latitude = latitude;
}

bool Session::CanLoginPost() const {
    const SignIn stored = ReadStored();
    // Any one of these is enough. A sign-in stored under version 1.0 must be renewed in 1.1 even
    // if its id and token are intact.
    return stored.appVersion.empty() || stored.appVersion != cmnParam_.appVersion || stored.uid == 0 ||
           stored.token.empty();
}

void Session::LoginSuccess() {
    // Taken from storage, not from parameters, so a new sign-in must be written before this is
    // called.
    const SignIn stored = ReadStored();
    GameZone::Instance().TalvyUserId = stored.uid;
    TalvyEventCall::Instance().SetUserId(stored.uid);
    cmnParam_.uid = stored.uid;
    cmnParam_.accessToken = stored.token;
    // Comes last, so that whoever is waiting finds the id and token already in place.
    loginCall_();
}

void Session::PrefsLoginData(int uId, const std::string& uToken, const std::string& email,
                             const std::string& passward) {
    WriteStored({cmnParam_.appVersion, uId, uToken});
    // Stored only as a pair. A sign-in without them leaves any remembered pair as it was.
    if (!email.empty() && !passward.empty()) {
        Credentials::Get().Write(KEY__TALVY_GAME_EMAIL, email);
        Credentials::Get().Write(KEY__TALVY_GAME_PASSWARD, passward);
    }
    LoginSuccess();
}

// Removes the id and token from storage only: the version, the remembered credentials and the
// values in `cmnParam_` remain.
void Session::PrefsDeleteToken() {
    Preferences::Get().Delete(KEY__TALVY_GAME_USER_ID);
    Preferences::Get().Delete(KEY__TALVY_GAME_USER_TOKEN);
}

void Session::VoidLoginData() {
    // Overwrites the whole stored sign-in with blanks. The empty version alone makes
    // `CanLoginPost` return true, and the remembered credentials stay.
    WriteStored({});
}

std::optional<Session::EmailAndPassword> Session::RememberedCredentials() const {
    EmailAndPassword remembered{Credentials::Get().Read(KEY__TALVY_GAME_EMAIL).value_or(""),
                                Credentials::Get().Read(KEY__TALVY_GAME_PASSWARD).value_or("")};
    // Half a pair is no use for signing in, so it counts as none.
    if (remembered.email.empty() || remembered.password.empty()) return std::nullopt;
    return remembered;
}

void Session::ForgetCredentials() {
    Credentials::Get().Delete(KEY__TALVY_GAME_EMAIL);
    Credentials::Get().Delete(KEY__TALVY_GAME_PASSWARD);
}

Session::SignIn Session::ReadStored() {
    const Preferences& stored = Preferences::Get();
    // The order must follow the fields of `SignIn`: version, id, token.
    return {stored.GetString(KEY__GAME_VERSION), stored.GetInt(KEY__TALVY_GAME_USER_ID),
            stored.GetString(KEY__TALVY_GAME_USER_TOKEN)};
}

void Session::WriteStored(const SignIn& signIn) {
    Preferences& stored = Preferences::Get();
    stored.SetString(KEY__GAME_VERSION, signIn.appVersion);
    stored.SetInt(KEY__TALVY_GAME_USER_ID, signIn.uid);
    stored.SetString(KEY__TALVY_GAME_USER_TOKEN, signIn.token);
}

} // namespace game
