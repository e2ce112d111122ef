/*
 * Keeps the player's counters, account record and homeland coins. Cash, bonus cash, diamonds and
 * experience are overwritten with the server's figures, while coins are worked out here and kept
 * in the device's preferences. A coin change goes through `UserCoinChange`, which clamps the
 * balance, tells the listeners and saves only if asked.
 */
#include "player/UserInfo.h"

#include "engine/outside/Preferences.h"
#include "lobby/HallUICtrl.h"
#include "lobby/popups/ExpRewardUICtrl.h"
#include "lobby/popups/LevelUpUICtrl.h"
#include "lobby/settings/GameSettingsUICtrl.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Preferences;

namespace {
constexpr auto kCoinKey = "coin";
constexpr auto kRemoveAdKey = "removeAd";
} // namespace

void UserInfo::SetSelfData(const std::vector<MSGUnit>& userAssets, std::optional<MSGUserData> userData) {
    UpdateUserAssets(true, userAssets);
    selfData = std::move(userData);
    UserExperience.LevelUpCall = LevelUpCall;
}

// A counter whose unit isn't in the list keeps its old figure, a unit not named here is skipped,
// and of two entries for one unit the later wins.
void UserInfo::UpdateUserAssets(bool expSet, const std::vector<MSGUnit>& userAssets) {
    for (const auto& [unit, number] : userAssets) {
        if (unit == units::kDollar) UserCash_T.Set(number);
        if (unit == units::kBonusCash) UserCash_F.Set(number);
        if (unit == units::kDiamond) UserDiamond.Set(number);
        if (unit == units::kExperience && expSet) UserExperience.Set(number);
    }
}

void UserInfo::UpdateUserData(std::optional<MSGUserData> value) {
    selfData = std::move(value);
    if (!selfData) return;
    HallUICtrl::Instance().UpdateAccountUI();
    GameSettingsUICtrl::Instance().Start();
}

UserInfo::CashParts UserInfo::CashCost(int totalValue) const {
    // With 300 bonus cents, a fee of 500 splits into 300 bonus and 200 cash; a fee of 200 takes
    // bonus only.
    const int bonus = std::min(Cash_F(), totalValue);
    return {Saturate(std::int64_t{totalValue} - bonus), bonus};
}

void UserInfo::LevelUpCall(int levelOld, int levelNew) {
    HallUICtrl::Instance().UserLevelUp();
    // The level window waits for the reward window to close, so the two don't overlap. The levels
    // are captured by value because this call has long returned by then.
    ExpRewardUICtrl::Instance().CloseCall = [=] { LevelUpUICtrl::Instance().Show(levelOld, levelNew); };
}

bool UserInfo::RemoveAd() const {
    return Preferences::Get().GetInt(kRemoveAdKey) == 1;
}

float UserInfo::Coin() const {
    return coin_ ? *coin_ : Preferences::Get().GetFloat(kCoinKey, Coin_Defult);
}

void UserInfo::RegisterCoinChange(const engine::Delegate<float>& call) {
    userCoinChangeCall_.Add(call);
    call(Coin());
}

bool UserInfo::CoinCost(float value) {
    const float cost = std::abs(value);
    // A balance equal to the cost is enough and leaves 0.
    if (Coin() < cost) return false;
    UserCoinChange(-cost, true);
    return true;
}

void UserInfo::UserCoinChange(float changeValue, bool save) {
    // Stored before the listeners run, so one that calls `Coin()` already reads the new balance.
    coin_ = std::max(0.0f, Coin() + changeValue);
    userCoinChangeCall_(*coin_);
    if (save) SaveUserCoin();
}

void UserInfo::SaveUserCoin() const {
    Preferences::Get().SetFloat(kCoinKey, Coin());
}

} // namespace game
