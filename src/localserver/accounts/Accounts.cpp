/*
 * Finds or creates the account behind a request and keeps its name, picture, credentials and saved
 * game. A device gets an account when it is first seen; Register adds an e-mail address and a
 * password to that account, or to the one already signed in. IssueToken stores the hash of a new
 * token, which Authenticate later looks up together with the uid. Refusals are thrown, and the
 * caller's transaction then undoes any partial change.
 */
#include "localserver/accounts/Accounts.h"

#include "localserver/Catalogue.h"
#include "localserver/Database.h"
#include "localserver/Rejection.h"
#include "localserver/accounts/Secrets.h"
#include "localserver/accounts/TypedText.h"
#include "localserver/money/Wallets.h"
#include "localserver/pictures/Pictures.h"
#include "server/records/JsonValue.h"

#include <algorithm>

namespace localserver {
namespace {

constexpr int kFirstUid = 100001;
constexpr int kMaxNameCharacters = 32;
constexpr std::size_t kMaxDeviceBytes = 256;
constexpr std::size_t kMinPasswordBytes = 6;
constexpr std::size_t kMaxPasswordBytes = 128;

// In UTF-8, the bytes that continue a character have the form 10xxxxxx. "é" is C3 A9: C3 counts,
// A9 doesn't, so the name has one character.
bool StartsCharacter(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

} // namespace

int Accounts::SignIn(const game::MSGLoginBody& body, Time now) {
    const std::string email = Trimmed(body.email.value_or(""));
    // With no address, the device alone decides and any password is ignored.
    if (email.empty()) return OfDevice(body.deviceId, now);
    const auto uid = OfCredentials(email, body.pwd.value_or(""));
    // An unknown address and a wrong password get the same message.
    Require(uid.has_value(), "The e-mail address or the password is wrong.");
    return *uid;
}

int Accounts::Register(const game::MSGLoginBody& body, Time now) {
    const std::string email = Trimmed(body.email.value_or(""));
    const std::string password = body.pwd.value_or("");
    Require(IsEmail(email), "That is not an e-mail address.");
    Require(password.size() >= kMinPasswordBytes, "That password is too short.");
    Require(password.size() <= kMaxPasswordBytes, "That password is too long.");

    const auto signedIn = Authenticate(body.commonParam);
    // This may create the account; if a check below fails, it is rolled back with the rest.
    const int uid = signedIn ? *signedIn : OfDevice(body.deviceId, now);
    // The game may post the same registration again, and the address would then count as taken. An
    // empty result never equals a uid.
    if (OfCredentials(email, password) == uid) return uid; // a repeat
    Require(!database_.Find<int>("SELECT uid FROM accounts WHERE email = ?", email),
            "That e-mail address is already registered.");

    const std::string salt = RandomToken();
    // The condition on email lets an address be set only once: for an account that has one, no row
    // changes and the check below refuses.
    const int changed = database_.Run(
        "UPDATE accounts SET email = ?, password_salt = ?, password_hash = ? WHERE uid = ? AND email IS NULL", email,
        salt, HashPassword(password, salt), uid);
    Require(changed == 1, "This account already has an e-mail address.");
    return uid;
}

// Each call adds a row and leaves the earlier ones, so a player can hold several valid tokens.
std::string Accounts::IssueToken(int uid) {
    std::string token = RandomToken();
    database_.Run("INSERT INTO sign_ins (token_hash, uid) VALUES (?, ?)", HashToken(token), uid);
    return token;
}

std::optional<int> Accounts::Authenticate(const game::MSGCommonParam& common) {
    return database_.Find<int>("SELECT uid FROM sign_ins WHERE token_hash = ? AND uid = ?",
                               HashToken(common.accessToken.value_or("")), common.uid);
}

game::MSGUserData Accounts::Profile(int uid, const std::string& origin) {
    auto row = database_.Query("SELECT name, avatar, email FROM accounts WHERE uid = ?", uid);
    Require(row.executeStep(), "There is no such player.", Code::NotFound);
    return {.uid = uid,
            .appId = "kestrova",
            .name = row.getColumn(0).getString(),
            .avatar = Pictures::Address(row.getColumn(1).getString(), origin),
            .email = row.getColumn(2).getString()};
}

// An empty name or avatar means no change, so neither can be cleared this way.
void Accounts::Modify(int uid, const game::MSGAccountModifyBody& body) {
    if (const std::string name = Trimmed(body.name); !name.empty()) {
        // Counts characters and not bytes, so 32 characters may take up to 128 bytes.
        Require(std::ranges::count_if(name, StartsCharacter) <= kMaxNameCharacters, "That name is too long.");
        database_.Run("UPDATE accounts SET name = ? WHERE uid = ?", name, uid);
    }
    if (!body.avatar.empty())
        database_.Run("UPDATE accounts SET avatar = ? WHERE uid = ?", Pictures::Reference(body.avatar), uid);
}

std::string Accounts::SavedGame(int uid) {
    auto row = database_.Query("SELECT saved_game FROM accounts WHERE uid = ?", uid);
    return row.executeStep() ? row.getColumn(0).getString() : "";
}

void Accounts::SaveGame(int uid, const std::string& json) {
    const auto saved = game::JsonValue::Parse(json);
    // Only a JSON object will do, not an array or a number. The text is then stored just as it
    // came.
    Require(saved && saved->IsObject(), "The saved game can't be read.", Code::BadRequest);
    database_.Run("UPDATE accounts SET saved_game = ? WHERE uid = ?", json, uid);
}

int Accounts::OfDevice(const std::string& device, Time now) {
    Require(!device.empty() && device.size() <= kMaxDeviceBytes, "The device has no usable id.", Code::BadRequest);
    if (const auto known = database_.Find<int>("SELECT uid FROM accounts WHERE device = ?", device)) return *known;

    // The first account gets 100001, the third 100003. This relies on accounts never being
    // deleted: with a row gone, the count would lead to a uid already in use.
    const int uid = kFirstUid + database_.Find<int>("SELECT count(*) FROM accounts").value();
    database_.Run("INSERT INTO accounts (uid, device, name) VALUES (?, ?, ?)", uid, device,
                  "Player" + std::to_string(uid));
    // Comes after the insert, because a movement must refer to an existing account.
    wallets_.Move(uid, "Welcome Gift", catalogue::kWelcomeGift, now);
    return uid;
}

std::optional<int> Accounts::OfCredentials(const std::string& email, const std::string& password) {
    auto row = database_.Query("SELECT uid, password_salt, password_hash FROM accounts WHERE email = ?", email);
    if (!row.executeStep()) return std::nullopt;
    // Hashes the given password with the stored salt, since the password itself isn't kept. Salt
    // and hash are set together with the address, so a row found by address has both.
    if (!SameSecret(HashPassword(password, row.getColumn(1).getText()), row.getColumn(2).getText()))
        return std::nullopt;
    return row.getColumn(0).getInt();
}

} // namespace localserver
