#pragma once

#include "engine/core/Event.h"
#include "engine/core/Process.h"
#include "player/ExperienceData.h"
#include "player/UserClientAsset.h"
#include "server/records/AccountRecords.h"

namespace game {

/// The signed-in player's money and standing. Cash, bonus cash and diamonds change only when the server sends new
/// figures; the homeland's coins belong to the device.
class UserInfo : public engine::Singleton<UserInfo> {
public:
    static constexpr float Coin_Defult = 2000;

    /// How a fee is paid, in cents.
    struct CashParts {
        int cashTCost = 0;
        int cashFCost = 0;
    };

    std::optional<MSGUserData> selfData;
    UserClientAsset UserCash_T; ///< cash that can be withdrawn, in cents
    UserClientAsset UserCash_F; ///< bonus cash, in cents
    UserClientAsset UserDiamond;
    ExperienceData UserExperience;

    /// Takes the base data, which never raise a level-up.
    void SetSelfData(const std::vector<MSGUnit>& userAssets, std::optional<MSGUserData> userData);
    /// Each unit replaces its counter; the experience only with `expSet`.
    void UpdateUserAssets(bool expSet, const std::vector<MSGUnit>& userAssets);
    /// Replaces the user record and refreshes the screens that show it.
    void UpdateUserData(std::optional<MSGUserData> value);
    const std::optional<MSGUserData>& GetUserData() const { return selfData; }
    /// Whether the account is bound to an e-mail address.
    bool IsSigned() const { return selfData && !selfData->email.empty(); }
    std::string UserEmail() const { return selfData ? selfData->email : ""; }

    int Cash_All() const { return SaturatingSum(Cash_T(), Cash_F()); }
    int Cash_T() const { return UserCash_T.Value(); }
    int Cash_F() const { return UserCash_F.Value(); }
    int Diamond() const { return UserDiamond.Value(); }
    bool CashTEnough(int value) const { return UserCash_T.Enough(value); }
    bool CashFEnough(int value) const { return UserCash_F.Enough(value); }
    bool DiamondEnough(int value) const { return UserDiamond.Enough(value); }
    /// Splits a fee, bonus cash first. It spends nothing, and doesn't check that the cash covers the rest.
    CashParts CashCost(int totalValue) const;

    int Experience() const { return UserExperience.Experience(); }
    int Level() const { return UserExperience.Level(); }
    float LevelFill() const { return UserExperience.Fill(); }
    void ExpChange(int value) { UserExperience.Change(value); }

    bool RemoveAd() const;

    float Coin() const;
    /// `call` hears the balance at once, and after every change.
    void RegisterCoinChange(const engine::Delegate<float>& call);
    void RemoveListerners() { userCoinChangeCall_.Clear(); }
    /// Spends and saves, if the balance allows. The sign of `value` doesn't matter.
    bool CoinCost(float value);
    /// The balance stops at 0.
    void UserCoinChange(float changeValue, bool save);
    void SaveUserCoin() const;

private:
    static void LevelUpCall(int levelOld, int levelNew);

    engine::Event<float> userCoinChangeCall_;
    std::optional<float> coin_; // once it has changed; until then the stored balance holds
};

} // namespace game
