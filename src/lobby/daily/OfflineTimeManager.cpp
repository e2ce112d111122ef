/*
 * Works out how many days the player was away and pays a gift of diamonds for it. Init counts from
 * the saved date before anything overwrites it, and GetReward turns the count into an amount.
 * WelcomeReward then saves, reports and, on success, clears the count.
 */
#include "lobby/daily/OfflineTimeManager.h"

#include "app/LocalTimeManager.h"
#include "app/dialogs/TipLoadingUICtrl.h"
#include "lobby/popups/DiamondFlyUICtrl.h"
#include "player/DataManager.h"
#include "server/TalvyGameLogin.h"

namespace game {

using namespace engine;

namespace {

constexpr std::pair<int, int> DayToRewards[] = {{2, 100}, {3, 200}, {4, 300}};

/// 0 for a date that doesn't exist.
int DaysSince(int y, int m, int d) {
    using namespace std::chrono;
    // The calendar's types would wrap larger numbers round.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return 0;
    const year_month_day date = year(y) / m / d;
    // Both sides are whole days, so the hour doesn't matter: a visit on the 1st and a start on the
    // 4th give 3. The ok() test catches dates such as 31 February.
    return date.ok() ? static_cast<int>((floor<days>(LocalTimeManager::Now()) - sys_days(date)).count()) : 0;
}

} // namespace

void OfflineTimeManager::Init() {
    const DataManager& data = DataManager::Instance();
    offlineDay_ = DaysSince(data.TodayYear(), data.TodayMonth(), data.TodayDay());
    if (!CanShowWelcome()) SetNowData();
}

void OfflineTimeManager::SetNowData() {
    int year = 0, month = 0, day = 0;
    LocalTimeManager::TodayInt(year, month, day);
    DataManager& data = DataManager::Instance();
    data.SetTodayYear(year);
    data.SetTodayMonth(month);
    data.SetTodayDay(day);
}

int OfflineTimeManager::GetReward() const {
    // Three days away give 200, and ten match no entry and get REWARD_MAX. Counts below two would
    // get it too, so ask CanShowWelcome first.
    for (const auto& [daysAway, diamonds] : DayToRewards)
        if (daysAway == offlineDay_) return diamonds;
    return REWARD_MAX;
}

void OfflineTimeManager::WelcomeReward(int diamondCount, Action msgCall, Action animationCall, Action errorCall) {
    const auto reported = [=, this](bool success) {
        if (!success) return;
        // CanShowWelcome is false from here on, so the gift isn't offered again.
        offlineDay_ = 0;
        msgCall();
        DiamondFlyUICtrl::Instance().Show(diamondCount, animationCall);
    };
    // Today's date goes into the save made before the report, so a later start counts from today.
    SetNowData();
    TipLoadingUICtrl::Instance().Show();
    DataManager::Instance().SaveData([=] {
        TalvyGameLogin::Instance().RewardReportData("welcomeBack", "", 0, 0, diamondCount, 0, reported, true,
                                                    errorCall);
    });
}

} // namespace game
