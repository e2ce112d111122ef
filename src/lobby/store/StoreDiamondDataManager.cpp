/*
 * Hands out the store's daily diamonds and works out the size of the next claim. `Click` goes
 * straight to `GetReward` for the free claim and by way of a video for the others. The amount
 * steps down only once the server has accepted the claim.
 */
#include "lobby/store/StoreDiamondDataManager.h"

#include "app/GameZone.h"
#include "lobby/HallUICtrl.h"
#include "lobby/popups/DiamondFlyUICtrl.h"
#include "player/DataManager.h"
#include "server/TalvyGameLogin.h"

namespace game {

void StoreDiamondDataManager::Init(bool isNewDay) {
    if (isNewDay) NewDay();
}

void StoreDiamondDataManager::NewDay() {
    SetIsFree(true);
    // This setter only changes the value in memory here; passing false leaves the saving to
    // someone else.
    SetDiamondCount(StoreDiamondFree, false);
}

bool StoreDiamondDataManager::GetIsFree() const {
    return DataManager::Instance().StoreDiamondFree();
}

void StoreDiamondDataManager::SetIsFree(bool value) {
    DataManager::Instance().SetStoreDiamondFree(value);
}

int StoreDiamondDataManager::GetDiamondCount() const {
    return DataManager::Instance().StoreDiamondCount();
}

void StoreDiamondDataManager::SetDiamondCount(int value, bool save) {
    DataManager::Instance().SetStoreDiamondCount(value);
    if (save) DataManager::Instance().SaveData();
}

void StoreDiamondDataManager::Click() {
    GetIsFree() ? GetReward() : SeeAd();
}

void StoreDiamondDataManager::SeeAd() {
    GameZone::ShowRewardVideo([this](bool completed) {
        if (completed) GetReward();
    });
}

void StoreDiamondDataManager::GetReward() {
    const int amount = GetDiamondCount();
    // Amount and day are fixed when the claim is sent, since the answer may come after a new day
    // has reset both.
    const auto reported = [this, amount, day = DataManager::Instance().Today()](bool success) {
        // A failed report changes nothing, so the same claim can be made again.
        if (!success) return;
        // Yesterday's claim leaves today's alone.
        if (day == DataManager::Instance().Today()) StepDown(amount);
        DiamondFlyUICtrl::Instance().Show(amount);
        HallUICtrl::Instance().StoreDiamondUpdate();
    };
    TalvyGameLogin::Instance().RewardReportData("storeDiamond", "", 0, 0, amount, 0, reported, true);
}

void StoreDiamondDataManager::StepDown(int claimed) {
    // The free 10 is followed by 30, then 25, 20, 15 and 10. There it stays, because 10 is not
    // above `StoreDiamondMin`. The free flag is cleared before the count is set, so that the save
    // covers both.
    if (GetIsFree()) {
        SetIsFree(false);
        SetDiamondCount(StoreDiamondMax, true);
    } else if (claimed > StoreDiamondMin) {
        SetDiamondCount(claimed - StoreDiamondChange, true);
    }
}

} // namespace game
