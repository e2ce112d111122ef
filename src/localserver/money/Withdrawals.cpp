/*
 * Takes the cash out of the wallet first and keeps the amount as a row in open_withdrawals until a
 * request settles it. The row is consumed whether the request is accepted or refused, and only a
 * refusal moves the cash back.
 */
#include "localserver/money/Withdrawals.h"

#include "localserver/Database.h"
#include "localserver/Rejection.h"
#include "localserver/accounts/TypedText.h"
#include "localserver/money/Wallets.h"

namespace localserver {
namespace {

std::optional<std::string> FindFault(const game::MSGRedeemBody& body, int taken) {
    if (body.amount <= 0) return "That amount doesn't cover the fee.";
    // The amount may be lower than what was taken, because that includes the fee.
    if (body.amount > taken) return "That is more than you set aside.";
    if (!IsEmail(Trimmed(body.email))) return "The payment account must be an e-mail address.";
    return std::nullopt;
}

} // namespace

void Withdrawals::Open(int uid, const Amounts& change, Time now) {
    Require(change.cash < 0 && change == Amounts{.cash = change.cash}, "Only cash can be withdrawn.");
    wallets_.Move(uid, "redeem", change, now);
    // The sign is flipped, so a change of -500 is stored as 500 and can be credited back as it
    // stands.
    database_.Run("INSERT INTO open_withdrawals (uid, cents) VALUES (?, ?)", uid, -change.cash);
}

std::optional<std::string> Withdrawals::Close(int uid, const game::MSGRedeemBody& body, Time now) {
    const auto taken = database_.Find<int>(
        "DELETE FROM open_withdrawals WHERE id = (SELECT max(id) FROM open_withdrawals WHERE uid = ?) RETURNING cents",
        uid);
    Require(taken.has_value(), "There is no withdrawal waiting to be sent.");
    const auto fault = FindFault(body, *taken);
    if (!fault) return std::nullopt;
    wallets_.Move(uid, "redeemRefund", {.cash = *taken}, now);
    return *fault + " Your cash has been returned.";
}

} // namespace localserver
