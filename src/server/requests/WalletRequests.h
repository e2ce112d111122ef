#pragma once

#include "server/records/RequestRecords.h"
#include "server/transport/RequestSender.h"

namespace game {

/// Whatever moves money, or asks about it. The wallet is the server's: a report that it accepts brings the new
/// figures back. A part of `TalvyGameLogin`.
class WalletRequests {
public:
    explicit WalletRequests(const MSGCommonParam& common) : common_(common) {}

    /// Announces a change, negative for a payment. `call` gets true once the wallet is updated, or false when no reply
    /// came; it doesn't run after a rejection. `rejected` runs for every end without success: after `call(false)`,
    /// after a rejection, and when the session has ended. The player has been told in each case.
    void RewardReportData(const std::string& type, const std::string& rewardName, int cashTChange, int cashFChange,
                          int diamondChange, int experienceChange, std::function<void(bool)> call, bool showTipLoading,
                          engine::Action rejected = {});
    /// Settles a finished match that won nothing.
    void RewardReportToCompletedNoReward(const std::string& type, const std::string& rewardName);

    void BingoCashRecord(ReplyCall call);
    /// Asks whether withdrawals are allowed at the player's location.
    void WithdrawPayCheck(TransportCall call);
    /// Withdraws `amount` cents to the payment account of that address.
    void Redeem(int amount, const std::string& email, ReplyCall call);

private:
    bool TakeReportReply(const std::string& text, int uid) const;

    const MSGCommonParam& common_;
};

} // namespace game
