#pragma once

#include "app/TabType.h"
#include "app/scenes/SceneConfigs.h"
#include "engine/assets/Texture.h"
#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "server/records/CatalogueRecords.h"

namespace engine {
class Node;
}

namespace game {

/// A list of server amounts, summed by the part of the wallet that each belongs to.
struct AssetAmounts {
    int cashT = 0; ///< cash, in cents
    int cashF = 0; ///< bonus cash, in cents
    int diamond = 0;
    int exp = 0;

    /// Whether there is anything to collect; experience alone is not.
    bool Any() const { return cashT != 0 || cashF != 0 || diamond != 0; }
};

/// The state that the whole app shares, and the rules that turn the server's configuration into decisions.
class GameZone : public engine::Singleton<GameZone> {
public:
    static constexpr int RoundExperience = 20;
    static constexpr int Experience = 1000;
    static constexpr int MapSize = 5;
    /// Ball numbers to a column of the card.
    static constexpr int GameOnceNumber = 15;
    static constexpr engine::Color TransparentWhiteColor{1, 1, 1, 0};
    static constexpr engine::Color TransparentBlackColor{0, 0, 0, 0};

    bool MusicEnable = false;
    bool SoundEnable = false;
    bool VibrateEnable = false;

    bool isTablet = false;
    bool isLongScreen = false;
    float PhoneUIHeight = 0; ///< the screen's height in layout units
    float PhoneUIHeightHalf = 0;
    float PhoneScaleHeight = 0; ///< against the reference screen

    bool Scene_Preing = true; ///< still in the boot scene
    bool Gameing = false;     ///< a round is in play
    bool outGame = false;     ///< the server has ended the session; never cleared
    bool locationWithdraw = false;
    game::TabType TabType = game::TabType::Min;
    SceneConfigs::SceneType SceneType = SceneConfigs::SceneType::Pre;
    MSGConfigData serverConfig; ///< everything is off until the base data arrive
    int TalvyUserId = 0;
    int AllGameRound = 0;
    std::string APP_STORE; ///< address of the app's store page
    engine::TexturePtr DefultAvator;
    std::string DEFULT_PUSH_LOGO_PATH;
    std::string DEFULT_PUSH_ICON_PATH;

    bool OutGame() const { return outGame; }

    void SetServerConfig(const MSGConfigData& configData);
    int MaxGameTimeSeconds() const { return serverConfig.maxGameTimeSeconds; }
    int MaxTeamTimeSeconds() const { return serverConfig.maxTeamTimeSeconds; }
    bool CanWithdraw() const { return serverConfig.canWithdraw; }
    bool InAppPurchase() const { return serverConfig.showInnerBuyButton; }
    /// Shows the interstitial or the rating pop-up if one is due after this round, then calls back.
    void RoundOverCheck(const engine::Action& call);
    /// Opens the offer for a player who is short of funds, if there is one.
    void AssetsNotEnough() const;
    /// Bonus cash in cents, a multiple of ten.
    int GetChallengeReward() const;

    void SetFreeScene() { SceneType = SceneConfigs::SceneType::Free; }
    void SetGameScene() { SceneType = SceneConfigs::SceneType::Game; }
    void SetHomelandScene() { SceneType = SceneConfigs::SceneType::Homeland; }
    bool IsGameScene() const { return SceneType == SceneConfigs::SceneType::Game; }
    bool IsHomelandScene() const { return SceneType == SceneConfigs::SceneType::Homeland; }

    /// Takes the reply to the withdrawal check; false when it holds no answer.
    bool SetWithdrawPay(std::string_view dataJson);
    /// Tells the player when the answer is no.
    bool LocationWithdraw() const;

    /// Calls back with whether the video was watched to its end. With no video ready it says so instead, and answers
    /// false without calling back.
    static bool ShowRewardVideo(std::function<void(bool)> call);
    static void LogEvent(const std::string& eventType);
    static void LogEvent(const std::string& eventType, const std::string& eventContent);
    static void LogAttribution();
    static bool UserRemoveAd();

    /// Counts a round that is starting, and uploads the save.
    void AllGameRoundAdd();

    void InitScreenScaleHeight();
    void PhoneTopHeightAdaptation(const engine::Node& target) const;
    void PhoneMiddleHeightAdaptation(const engine::Node& target) const;

    static AssetAmounts ConvertAssets(const std::vector<MSGUnit>& assetUnits);
    static AssetAmounts ConvertAssets(const MSGUnit& assetUnit);

    /// Opens a mail to the support address that names the signed-in account.
    void ClickSupport() const;

    /// The card column, 0 to 4, of a ball number from 1 to 75.
    static constexpr int NumberConvertIdx(int value) {
        return value / GameOnceNumber - (value % GameOnceNumber == 0 ? 1 : 0);
    }

private:
    bool InterstitialDue() const;
    bool RatingDue() const;
};

} // namespace game
