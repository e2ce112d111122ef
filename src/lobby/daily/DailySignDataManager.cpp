/*
 * Works out which day of the seven-day week today is and whether its reward can still be claimed,
 * and carries a claim through to its display. `Init` has to set the week and today's key before
 * the rest is used. A claim is marked in memory, saved and then reported; a successful report
 * first runs the caller's action, which starts the dialog's closing, and then shows the reward,
 * either at once or, for experience, after the dialog has gone.
 */
#include "lobby/daily/DailySignDataManager.h"

#include "app/GameZone.h"
#include "app/LocalTimeManager.h"
#include "app/dialogs/TipLoadingUICtrl.h"
#include "app/text/UnitText.h"
#include "lobby/HallUICtrl.h"
#include "lobby/daily/DailySignUICtrl.h"
#include "lobby/popups/ExpRewardUICtrl.h"
#include "lobby/popups/FlyRewards.h"
#include "lobby/popups/LevelUpUICtrl.h"
#include "player/CashRecordManager.h"
#include "player/DataManager.h"
#include "player/UserInfo.h"
#include "server/TalvyGameLogin.h"
#include "server/records/Json.h"

#include <array>

namespace game {

using namespace engine;

namespace {

constexpr std::array<std::pair<const char*, int>, ClaimWeek::kDays> kRewards{{
    {units::kDiamond, 15},
    {units::kDiamond, 25},
    {units::kBonusCash, 50},
    {units::kExperience, 15},
    {units::kDiamond, 35},
    {units::kExperience, 50},
    {units::kBonusCash, 100},
}};

// Turns a percentage of experience into points for the player's present level. `DoSignIn` works it
// out once, so that the amounts reported and shown agree.
AssetAmounts AmountsOf(const MSGUnit& reward) {
    AssetAmounts amounts = GameZone::ConvertAssets(reward);
    amounts.exp *= ExperienceData::GetPercentLevelExp(UserInfo::Instance().Level()) / 100;
    return amounts;
}

/// Whoever waits for the dialog now waits for the experience pop-up, and for a level-up that follows it.
void ShowExperienceAfterDialog(int experience) {
    OneShot<>& dialogClosed = DailySignUICtrl::Instance().CloseCall;
    // The old contents are copied into the new call before it replaces them, so whoever was
    // waiting isn't lost.
    dialogClosed = [experience, waiting = dialogClosed] {
        ExpRewardUICtrl& popup = ExpRewardUICtrl::Instance();
        // Show has to come first: a CloseCall found set after it is left in place, and the waiting
        // call goes to the level-up pop-up instead.
        popup.Show(false, experience);
        (popup.CloseCall ? LevelUpUICtrl::Instance().CloseCall : popup.CloseCall) = Action(waiting);
    };
}

void Receive(int idx, const AssetAmounts& amounts) {
    HallUICtrl::Instance().StoreDailyUpdateUI();
    GameZone::LogEvent("DailySign_Common", std::to_string(idx));
    CashRecordManager::Instance().AddRecord(CashRecordManager::FROM_DailyReward, amounts.cashT, amounts.cashF);
    if (amounts.exp == 0) return FlyRewards(amounts.cashT + amounts.cashF, amounts.diamond);
    UserInfo::Instance().ExpChange(amounts.exp);
    // The dialog is still playing its closing animation here, so its CloseCall hasn't run yet and
    // can be wrapped.
    ShowExperienceAfterDialog(amounts.exp);
}

} // namespace

MSGUnit DailySignDataManager::DailyRewards(int idx) {
    return {kRewards.at(idx).first, kRewards.at(idx).second};
}

std::string DailySignDataManager::RewardText(const MSGUnit& reward) {
    return reward.unit == units::kExperience ? "+" + AmountText(reward) + "%" : AmountText(reward);
}

void DailySignDataManager::Init() {
    const DataManager& data = DataManager::Instance();
    todayDay_ = LocalTimeManager::TodayString();
    if (const auto saved = ClaimWeek::Load(data.DailySignDays(), data.DailySignIns(), todayDay_))
        week_ = *saved;
    else
        StartWeek();
    todayCanSign_ = !week_.IsClaimed(todayDay_);
}

void DailySignDataManager::NewDay() {
    todayDay_ = LocalTimeManager::TodayString();
    todayCanSign_ = true;
    // Within a week the position follows the calendar, not the number of claims: after a claim on
    // day 0, a return on day 3 brings the reward at index 3.
    if (week_.IndexOf(todayDay_) < 0) StartWeek();
    HallUICtrl::Instance().StoreDailyUpdateUI();
    DailySignUICtrl::Instance().NewDay(todayDay_, week_);
}

void DailySignDataManager::StartWeek() {
    week_ = ClaimWeek::StartingToday();
    SaveDays();
    SaveSignedDays(false);
}

void DailySignDataManager::SaveDays() const {
    DataManager::Instance().SetDailySignDays(ToJson(week_.days));
}

// Without `saveData` the claims only reach DataManager, and `call` is dropped without being run.
void DailySignDataManager::SaveSignedDays(bool saveData, Action call) const {
    DataManager::Instance().SetDailySignIns(ToJson(week_.claimed));
    if (saveData) DataManager::Instance().SaveData(std::move(call));
}

std::optional<MSGUnit> DailySignDataManager::GetNextReward() const {
    const int todayIdx = week_.IndexOf(todayDay_);
    if (todayIdx < 0) return std::nullopt;
    // The last day wraps to the first reward of a new week: (6 + 1) % 7 = 0.
    return DailyRewards((todayIdx + 1) % ClaimWeek::kDays);
}

void DailySignDataManager::ClickOpenUI(UIOpenType /*uiTypeOpen*/, bool /*isFirst*/, Action call) const {
    DailySignUICtrl::Instance().Show(todayDay_, week_, std::move(call));
}

void DailySignDataManager::DoSignIn(Action call, Action errorCall) {
    const int idx = week_.IndexOf(todayDay_);
    // An earlier claim still lets the caller go on, which is how the dialog's OK closes it.
    if (!todayCanSign_ || idx < 0) return call();

    const AssetAmounts amounts = AmountsOf(DailyRewards(idx));
    // Cleared before anything is sent, so that a second call during the requests can't claim
    // again.
    todayCanSign_ = false;
    week_.claimed.push_back(todayDay_);
    const auto reported = [=](bool success) {
        if (!success) return;
        call();
        Receive(idx, amounts);
    };
    // The day stays marked as claimed, so the dialog's button comes back as OK, not Collect.
    const auto failed = [errorCall] {
        HallUICtrl::Instance().StoreDailyUpdateUI();
        errorCall();
    };
    TipLoadingUICtrl::Instance().Show();
    SaveSignedDays(true, [=] {
        TalvyGameLogin::Instance().RewardReportData("dailySign", "", amounts.cashT, amounts.cashF, amounts.diamond,
                                                    amounts.exp, reported, true, failed);
    });
}

void DailySignDataManager::SecondUpdate(const std::string& timeString) const {
    if (!todayCanSign_) HallUICtrl::Instance().StoreDailyUpdateTime(timeString);
}

} // namespace game
