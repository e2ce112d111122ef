/*
 * Reports wallet changes to the server and asks for records and withdrawals. A report goes from
 * `RewardReportData` through `RewardReportPost` to `TakeReportReply`, which puts the server's
 * figures into `UserInfo`. The other requests hand their replies to the caller unread.
 */
#include "server/requests/WalletRequests.h"

#include "player/UserInfo.h"
#include "server/TalvyGameCode.h"
#include "server/TalvyGameConfig.h"
#include "services/SDKManager.h"

namespace game {

namespace {

void RewardReportPost(const std::string& postData, const TransportCall& call, const engine::Action& dropped) {
    const auto ended = [=](bool replied, const std::string& text) {
        // An empty reply says nothing about the outcome, so the same report is posted again and
        // `call` keeps waiting.
        if (replied && text.empty()) {
            RewardReportPost(postData, call, dropped);
            SDKManager::Instance().LogEvent("RewardReportBackDataError");
        } else if (call) {
            call(replied, text);
        }
    };
    RequestSender::Instance().Send(retry::kRewardReport, postData, ended, dropped);
}

} // namespace

void WalletRequests::RewardReportData(const std::string& type, const std::string& rewardName, int cashTChange,
                                      int cashFChange, int diamondChange, int experienceChange,
                                      std::function<void(bool)> call, bool showTipLoading, engine::Action rejected) {
    MSGRewardReportBody body{common_, type, rewardName};
    body.rewards = {{units::kDollar, cashTChange},
                    {units::kBonusCash, cashFChange},
                    {units::kDiamond, diamondChange},
                    {units::kExperience, experienceChange}};
    // Unchanged units are left out: changes of -500, 0, 0 and 20 send two entries, not four.
    std::erase_if(body.rewards, [](const MSGUnit& change) { return change.number == 0; });

    if (showTipLoading) TalvyGameConfig::Instance().UILoadingCallInvoke(true);
    // The uid is taken at sending, so that the reply can be matched to the account that made the
    // report.
    const auto ended = [=, this, uid = common_.uid](bool replied, const std::string& text) {
        if (showTipLoading) TalvyGameConfig::Instance().UILoadingCallInvoke(false);
        if (!replied) TalvyGameCode::ShowCmnTip(text);
        const bool accepted = replied && TakeReportReply(text, uid);
        // Accepted gives `call(true)` alone, no reply gives `call(false)` and then `rejected`, and
        // a rejection gives `rejected` alone.
        if (call && (accepted || !replied)) call(accepted);
        if (rejected && !accepted) rejected();
    };
    // `rejected` is passed on as `dropped` too, for the end in which `ended` doesn't run.
    RewardReportPost(ToJson(body), ended, rejected);
}

bool WalletRequests::TakeReportReply(const std::string& text, int uid) const {
    const auto reply = FromJson<MSGRewardReportReponse>(text);
    if (!TalvyGameCode::Analysis(reply, true)) return false;
    // After an account switch these would be another account's figures.
    if (reply->data && uid == common_.uid) UserInfo::Instance().UpdateUserAssets(false, reply->data->assets);
    // True means that the server accepted, even if the figures were missing or belonged to another
    // account and were not taken over.
    return true;
}

void WalletRequests::RewardReportToCompletedNoReward(const std::string& type, const std::string& rewardName) {
    // Built directly, because `RewardReportData` would strip the zero entry and send an empty
    // list. The empty callbacks mean that no one hears of the outcome.
    RewardReportPost(ToJson(MSGRewardReportBody{common_, type, rewardName, {{units::kBonusCash, 0}}}), {}, {});
}

void WalletRequests::BingoCashRecord(ReplyCall call) {
    RequestSender::Instance().Fetch(retry::kCashRecords, ToJson(MSGCommonBody{common_}), std::move(call));
}

void WalletRequests::WithdrawPayCheck(TransportCall call) {
    RequestSender::Instance().Send(retry::kWithdrawCheck, ToJson(MSGCommonBody{common_}), std::move(call));
}

void WalletRequests::Redeem(int amount, const std::string& email, ReplyCall call) {
    const MSGRedeemBody body{.commonParam = common_, .amount = amount, .email = email, .paypal = email};
    RequestSender::Instance().Fetch(retry::kRedeem, ToJson(body), std::move(call));
}

} // namespace game
