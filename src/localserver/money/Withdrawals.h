#pragma once

// A withdrawal has two steps: a "redeem" report takes the cash, fee included, and a request then says where the rest
// should go. It is play money, so nothing is ever paid out. LocalServer owns it.

#include "localserver/Time.h"
#include "localserver/money/Amounts.h"
#include "server/records/RequestRecords.h"

#include <optional>
#include <string>

namespace localserver {

class Database;
class Wallets;

class Withdrawals {
public:
    Withdrawals(Database& database, Wallets& wallets) : database_(database), wallets_(wallets) {}

    void Open(int uid, const Amounts& change, Time now);
    /// Ends the newest open withdrawal. A refusal gives the cash back, so its reason is returned: a Rejection would
    /// roll the refund back.
    std::optional<std::string> Close(int uid, const game::MSGRedeemBody& body, Time now);

private:
    Database& database_;
    Wallets& wallets_;
};

} // namespace localserver
