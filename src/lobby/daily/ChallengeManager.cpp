/*
 * Keeps the day's counters, their saved text and the hall's display in step. Events pass through
 * `Count`, which refuses them once the reward is taken; `Store` then refreshes the hall if asked
 * and puts the data into DataManager, and `Save` also has them saved. Loading and a new day
 * replace the counters and refresh the challenge pop-up.
 */
#include "lobby/daily/ChallengeManager.h"

#include "app/util/Saturate.h"
#include "lobby/HallUICtrl.h"
#include "lobby/daily/HallChallengeUICtrl.h"
#include "player/DataManager.h"
#include "server/records/Json.h"

namespace game {

void ChallengeManager::Init(bool isNewDay) {
    if (isNewDay) return NewDay();
    const auto saved = FromJson<ChallengeData>(DataManager::Instance().ChallengeData(), OnBadValue::Fail);
    // A list of another length is dropped whole, because the counters are indexed by ChallengeType
    // without a check.
    challengeData_ = saved && saved->dataList.size() == LENGTH ? *saved : ChallengeData{};
    // The pop-up may have stayed open over an account switch.
    HallChallengeUICtrl::Instance().UpdateData();
}

void ChallengeManager::NewDay() {
    challengeData_ = {};
    DataManager::Instance().SetChallengeData("");
    HallChallengeUICtrl::Instance().UpdateData();
}

int ChallengeManager::TasksDone() const {
    int done = 0;
    // Counters run on past their targets: 250 and then 400 cents make 650, which passes 600.
    for (int i = 0; i < LENGTH; ++i) done += challengeData_.dataList[i] >= Configs[i].count;
    return done;
}

float ChallengeManager::GetTotalPercent() const {
    // Three times 0.33 would stop at 0.99, so a full set gives 1 outright.
    return IsCompleted() ? 1 : 0.33f * static_cast<float>(TasksDone());
}

bool ChallengeManager::Count(ChallengeType type, int amount) {
    if (challengeData_.getReward) return false;
    int& counter = challengeData_.dataList[static_cast<int>(type)];
    counter = SaturatingSum(counter, amount);
    return true;
}

void ChallengeManager::UserWin1st(bool nSave) {
    if (Count(ChallengeType::Win1st, 1)) nSave ? Save(true) : Store(true);
}

void ChallengeManager::SpendEntryFeeCash(int value) {
    if (value > 0 && Count(ChallengeType::SpendEntryFeeCash, value)) Save(true);
}

bool ChallengeManager::PlayGames() {
    if (!Count(ChallengeType::PlayGames, 1)) return false;
    Save(true);
    return true;
}

void ChallengeManager::UserGetReward() {
    challengeData_.getReward = true;
    Save(false);
}

void ChallengeManager::Store(bool updateUI) const {
    if (updateUI) HallUICtrl::Instance().ChallengeUpdate();
    DataManager::Instance().SetChallengeData(ToJson(challengeData_));
}

void ChallengeManager::Save(bool updateUI) const {
    Store(updateUI);
    DataManager::Instance().SaveData();
}

} // namespace game
