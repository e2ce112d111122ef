#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "player/HallPopStoreType.h"
#include "player/SaveDownload.h"

namespace game {

/// The player's saved game, which lives on the server. A setter changes only the copy in memory; nothing goes up until
/// somebody calls `SaveData`. `MSGCmnGameData` says what the values mean.
class DataManager : public engine::Singleton<DataManager> {
public:
    using FailureCall = std::function<void(const std::string& message)>;

    /// Loads the signed-in account's save, then runs `call`. When that fails the player gets a message whose button
    /// tries again, unless there is a `failed`, which then runs in its place and may call `TryAgain`.
    void Init(engine::Action call, FailureCall failed = {});
    void TryAgain();
    void InitCompleted() { initCall_(); }
    /// Whether what is in memory is the save of the account that is signed in now.
    bool IsLoaded() const;

    /// Uploads the whole save; `call` runs after any reply. While none is loaded nothing goes up, and it runs at once.
    void SaveData(engine::Action call = {});

    bool AppScore() const { return save_.Data().appScore; }
    /// The one setter that uploads by itself.
    void SetAppScore(bool value);
    /// Whether that offer may still show today.
    bool GetPopStoreLimit(HallPopStoreType type) const;
    void SetPopStoreLimit(HallPopStoreType type, bool value);

    int Skin() const { return save_.Data().skin; }
    void SetSkin(int value) { save_.Set(&Key::skin, value); }
    const std::string& SkinHowPlay() const { return save_.Data().skinHowPlays; }
    void SetSkinHowPlay(const std::string& value) { save_.Set(&Key::skinHowPlays, value); }

    const std::string& Today() const { return save_.Data().today; }
    void SetToday(const std::string& value) { save_.Set(&Key::today, value); }
    int TodayYear() const { return save_.Data().todayYear; }
    void SetTodayYear(int value) { save_.Set(&Key::todayYear, value); }
    int TodayMonth() const { return save_.Data().todayMonth; }
    void SetTodayMonth(int value) { save_.Set(&Key::todayMonth, value); }
    int TodayDay() const { return save_.Data().todayDay; }
    void SetTodayDay(int value) { save_.Set(&Key::todayDay, value); }

    const std::string& DailySignDays() const { return save_.Data().dailySignDays; }
    void SetDailySignDays(const std::string& value) { save_.Set(&Key::dailySignDays, value); }
    const std::string& DailySignIns() const { return save_.Data().dailySignIns; }
    void SetDailySignIns(const std::string& value) { save_.Set(&Key::dailySignIns, value); }
    bool StoreDiamondFree() const { return save_.Data().storeDiamondFree; }
    void SetStoreDiamondFree(bool value) { save_.Set(&Key::storeDiamondFree, value); }
    int StoreDiamondCount() const { return save_.Data().storeDiamondCount; }
    void SetStoreDiamondCount(int value) { save_.Set(&Key::storeDiamondCount, value); }
    const std::string& ChallengeData() const { return save_.Data().challengeData; }
    void SetChallengeData(const std::string& value) { save_.Set(&Key::challengeData, value); }

    bool UserPurchased() const { return save_.Data().userPurchased; }
    void SetUserPurchased(bool value) { save_.Set(&Key::userPurchased, value); }
    bool DailyVipStore() const { return save_.Data().dailyVipStore; }
    void SetDailyVipStore(bool value) { save_.Set(&Key::dailyVipStore, value); }
    const std::string& DailyVipStoreOrderId() const { return save_.Data().dailyVipStoreOrderId; }
    void SetDailyVipStoreOrderId(const std::string& value) { save_.Set(&Key::dailyVipStoreOrderId, value); }
    const std::string& DailyVipStoreDays() const { return save_.Data().dailyVipStoreDays; }
    void SetDailyVipStoreDays(const std::string& value) { save_.Set(&Key::dailyVipStoreDays, value); }
    const std::string& DailyVipStoreSigns() const { return save_.Data().dailyVipStoreSigns; }
    void SetDailyVipStoreSigns(const std::string& value) { save_.Set(&Key::dailyVipStoreSigns, value); }

    bool NoviceGuide() const { return save_.Data().noviceGuide; }
    void SetNoviceGuide(bool value) { save_.Set(&Key::noviceGuide, value); }
    int AllGameRound() const { return save_.Data().allGameRound; }
    void SetAllGameRound(int value) { save_.Set(&Key::allGameRound, value); }
    float TotalScore() const { return save_.Data().totalScore; }
    void SetTotalScore(float value) { save_.Set(&Key::totalScore, value); }
    int ScoreTodayBest() const { return save_.Data().scoreTodayBest; }
    void SetScoreTodayBest(int value) { save_.Set(&Key::scoreTodayBest, value); }
    int BestScoreAll() const { return save_.Data().bestScoreAll; }
    void SetBestScoreAll(int value) { save_.Set(&Key::bestScoreAll, value); }
    const std::string& RecordSeeDetailSeqIds() const { return save_.Data().RecordHasSeeDetailSeqIds; }
    void SetRecordSeeDetailSeqIds(const std::string& value) { save_.Set(&Key::RecordHasSeeDetailSeqIds, value); }
    const std::string& RecordUseChallenge1stSeqIds() const { return save_.Data().RecordUsedChallenge1stSeqIds; }
    void SetRecordUseChallenge1stSeqIds(const std::string& value) {
        save_.Set(&Key::RecordUsedChallenge1stSeqIds, value);
    }

    float PlayerAdRevenue() const { return save_.Data().playerAdRevenue; }
    void SetPlayerAdRevenue(float value) { save_.Set(&Key::playerAdRevenue, value); }
    float TotalRevenue() const { return save_.Data().totalRevenue; }
    void SetTotalRevenue(float value) { save_.Set(&Key::totalRevenue, value); }
    float AnalyticsAdRevenue() const { return save_.Data().firebaseAdRevenue; }
    void SetAnalyticsAdRevenue(float value) { save_.Set(&Key::firebaseAdRevenue, value); }
    const std::string& Brithday() const { return save_.Data().userBirthday; }
    void SetBrithday(const std::string& value) { save_.Set(&Key::userBirthday, value); }

private:
    using Key = MSGCmnGameData;

    void Loaded(SavedGame save, int uid);
    void CheckDay();

    SavedGame save_;
    std::optional<int> owner_; // the account that `save_` was loaded for
    std::optional<SaveDownload> download_;
    engine::OneShot<> initCall_;
};

} // namespace game
