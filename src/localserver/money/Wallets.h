#pragma once

// The players' money and experience. A balance is the sum of its movements, so a wallet and its history can't
// disagree. LocalServer owns it.

#include "localserver/Time.h"
#include "localserver/money/Amounts.h"
#include "server/records/AccountRecords.h"

#include <string>
#include <vector>

namespace localserver {

class Database;

class Wallets {
public:
    explicit Wallets(Database& database) : database_(database) {}

    /// A change that would take a balance below zero or over the limit is a rejection.
    void Move(int uid, const std::string& type, const Amounts& change, Time now);
    /// Credits a daily reward, a purchase or the like. The game keeps count of those; it is taken at its word.
    /// What comes with the name of an order counts once, however often it is re-posted.
    void Grant(int uid, const std::string& type, const std::string& order, const Amounts& reward, Time now);

    std::vector<game::MSGUnit> Assets(int uid);
    /// The latest movements of cash and bonus cash, newest first.
    game::MSGBingoCashRecordDatas CashHistory(int uid);

private:
    int Balance(int uid, const char* unit);

    Database& database_;
};

} // namespace localserver
