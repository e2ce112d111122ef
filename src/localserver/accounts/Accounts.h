#pragma once

// Who the players are: sign-in by device or e-mail, tokens, profiles and saved games. Every device has one account of
// its own; registering lets other devices reach it. LocalServer owns it.

#include "localserver/Time.h"
#include "server/records/AccountRecords.h"
#include "server/records/RequestRecords.h"

#include <optional>
#include <string>

namespace localserver {

class Database;
class Wallets;

class Accounts {
public:
    Accounts(Database& database, Wallets& wallets) : database_(database), wallets_(wallets) {}

    /// These two give the user id.
    int SignIn(const game::MSGLoginBody& body, Time now);
    int Register(const game::MSGLoginBody& body, Time now);

    std::string IssueToken(int uid);
    /// The user id, when the block's token was issued for it.
    std::optional<int> Authenticate(const game::MSGCommonParam& common);

    /// The user record without a token, with the picture's address as seen from `origin`.
    game::MSGUserData Profile(int uid, const std::string& origin);
    void Modify(int uid, const game::MSGAccountModifyBody& body);

    std::string SavedGame(int uid);
    void SaveGame(int uid, const std::string& json);

private:
    int OfDevice(const std::string& device, Time now);
    std::optional<int> OfCredentials(const std::string& email, const std::string& password);

    Database& database_;
    Wallets& wallets_;
};

} // namespace localserver
