/*
 * Compares the date in the saved game with today's and starts the daily resets when they differ.
 * Init does so at a game start, and then SecondUpdate counts down to tomorrowDay_ and calls
 * CheckDaily once that moment has passed. DayUpdate passes the new day to the managers, while
 * UpdateTime hands the remaining time to the lobby's displays.
 */
#include "lobby/daily/GameDayManager.h"

#include "app/FrameScheduler.h"
#include "app/text/NumberExpand.h"
#include "lobby/HallUICtrl.h"
#include "lobby/daily/ChallengeManager.h"
#include "lobby/daily/DailySignDataManager.h"
#include "lobby/daily/DailyVipStoreDataManager.h"
#include "lobby/daily/HallChallengeUICtrl.h"
#include "lobby/daily/OfflineTimeManager.h"
#include "lobby/store/OfferUICtrl.h"
#include "lobby/store/StoreDiamondDataManager.h"
#include "player/DataManager.h"

namespace game {

void GameDayManager::Init() {
    const std::string todayDay = LocalTimeManager::TodayString();
    // Worked out before SetToday below, which makes the two dates equal.
    const bool isNewDay = todayDay != GetToday();
    StoreDiamondDataManager::Instance().Init(isNewDay);
    ChallengeManager::Instance().Init(isNewDay);
    if (isNewDay) {
        SetToday(todayDay);
        ResetQuickStore();
        DataManager::Instance().SetScoreTodayBest(0);
        DataManager::Instance().SaveData();
    }
    // The target must stand before the first tick reads it.
    tomorrowDay_ = LocalTimeManager::TomorrowZero(1);
    FrameScheduler::SecondUpdate().Add(this, &GameDayManager::SecondUpdate);
}

const std::string& GameDayManager::GetToday() {
    return DataManager::Instance().Today();
}

void GameDayManager::SetToday(const std::string& value) {
    DataManager::Instance().SetToday(value);
}

void GameDayManager::ResetQuickStore() {
    using enum HallPopStoreType;
    for (const auto offer : {LastChanceOffer, SpecialOffer, StarterPacker, TimeSpecialOffer})
        DataManager::Instance().SetPopStoreLimit(offer, true);
}

void GameDayManager::SecondUpdate() {
    const int secondsLeft = LocalTimeManager::ToTarget(tomorrowDay_);
    // Zero still counts as today, so the reset comes on the first tick with a negative remainder.
    if (secondsLeft >= 0) return UpdateTime(NumberExpand::ToTime(secondsLeft));
    CheckDaily();
    UpdateTime("00:00:00");
    // Moved on even if CheckDaily found the date unchanged; otherwise each later tick would check
    // again instead of counting down.
    tomorrowDay_ = LocalTimeManager::TomorrowZero(1);
}

void GameDayManager::CheckDaily() {
    const std::string todayDay = LocalTimeManager::TodayString();
    // The saved date decides, so a second call on the same day does nothing.
    if (todayDay == GetToday()) return;
    // Set ahead of DayUpdate, whose closing save then takes the new date along with the resets.
    SetToday(todayDay);
    DayUpdate();
}

void GameDayManager::DayUpdate() {
    StoreDiamondDataManager::Instance().NewDay();
    DailySignDataManager::Instance().NewDay();
    DailyVipStoreDataManager::Instance().NewDay();
    ResetQuickStore();
    ChallengeManager::Instance().NewDay();
    DataManager::Instance().SetScoreTodayBest(0);
    OfflineTimeManager::NewDay();
    // Comes last to take in the changes above: the VIP pass and the last visit, for instance, are
    // stored without a save of their own.
    DataManager::Instance().SaveData();
}

void GameDayManager::UpdateTime(const std::string& time) {
    DailySignDataManager::Instance().SecondUpdate(time);
    HallUICtrl::Instance().UpdateGameDayTime(time);
    SpecialOfferUICtrl::Instance().UpdateTime(time);
    LastChanceOfferUICtrl::Instance().UpdateTime(time);
    TimeSpecialOfferUICtrl::Instance().UpdateTime(time);
    StarterPackerUICtrl::Instance().UpdateTime(time);
    HallChallengeUICtrl::Instance().UpdateTime(time);
}

} // namespace game
