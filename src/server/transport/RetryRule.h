#pragma once

#include "server/transport/Endpoint.h"

namespace game {

/// How often a kind of request is posted while the transport fails. Each re-post follows at once, with the same text.
struct RetryRule {
    static constexpr int kWithoutLimit = 0;
    /// The requests of a kind share one count of failures, which each new one resets, or each has its own.
    enum class Count { Shared, Own };

    Endpoint endpoint;
    int attempts = kWithoutLimit;
    Count count = Count::Shared;
    const RetryRule* then = nullptr; ///< takes the request over once the attempts are spent
};

namespace retry {

inline constexpr int ErrorCountCancel = 3;
inline constexpr int kEver = RetryRule::kWithoutLimit;

// clang-format off
inline constexpr RetryRule kStartUpSignIn  {endpoints::LoginPost,               kEver};
inline constexpr RetryRule kEmailSignIn    {endpoints::LoginPost,               ErrorCountCancel};
// The reply may be what was lost, so the account is signed in to rather than registered twice.
inline constexpr RetryRule kRegister       {endpoints::RegisterPost,            1, RetryRule::Count::Shared, &kEmailSignIn};
inline constexpr RetryRule kForgotPassword {endpoints::ForgotPasswardPost,      ErrorCountCancel};
inline constexpr RetryRule kBaseData       {endpoints::BaseDataPost,            kEver};
inline constexpr RetryRule kSaveDownload   {endpoints::GetUserData,             kEver};
inline constexpr RetryRule kSaveUpload     {endpoints::UserDataReport,          kEver};
inline constexpr RetryRule kProfile        {endpoints::AccountModifyPost,       kEver};
inline constexpr RetryRule kRewardReport   {endpoints::RewardReportPost,        ErrorCountCancel, RetryRule::Count::Own};
inline constexpr RetryRule kRating         {endpoints::ReportAppScore,          ErrorCountCancel};
inline constexpr RetryRule kMatch          {endpoints::BingoGameDataPost,       ErrorCountCancel};
inline constexpr RetryRule kScore          {endpoints::BingoSubmitPost,         1};
inline constexpr RetryRule kOldScore       {endpoints::BingoSubmitPost,         kEver};
inline constexpr RetryRule kMatchDetail    {endpoints::BingoSubmitPost,         2};
inline constexpr RetryRule kRecords        {endpoints::BingoGamePKRecordPost,   kEver};
inline constexpr RetryRule kRecordsRefresh {endpoints::BingoGamePKRecordPost,   ErrorCountCancel};
inline constexpr RetryRule kCashRecords    {endpoints::BingoGameCashRecordPost, kEver};
inline constexpr RetryRule kResultsRefresh {endpoints::RefreshResultPost,       1};
inline constexpr RetryRule kWithdrawCheck  {endpoints::WithdrawPayCheckPost,    ErrorCountCancel};
inline constexpr RetryRule kRedeem         {endpoints::RedeemPost,              kEver};
// clang-format on

} // namespace retry
} // namespace game
