#pragma once

// What is on offer: the matches, the store's products, and the configuration that switches features on.

#include "server/records/MSGUnit.h"

#include <string>
#include <vector>

namespace game {

struct MSGReward {
    int rank = 0;
    std::vector<MSGUnit> rewards;
    KESTROVA_RECORD(rank, rewards)
};

/// One match offer.
struct MSGGameData {
    int id = 0; ///< Sent back as `pkId`.
    int playerCount = 0;
    bool isBonusCash = false;
    bool isTimeOffer = false;
    int IntervalTime = 0;               ///< Seconds between two entries paid by video.
    std::vector<MSGReward> rewardDatas; ///< The prizes, by rank.
    std::vector<MSGUnit> entryFee;
    MSGReward prizePool;
    KESTROVA_RECORD(id, playerCount, isBonusCash, isTimeOffer, IntervalTime, rewardDatas, entryFee, prizePool)
};

/// What a store product gives.
struct MSGStoreRewardData {
    int dollar = 0;
    int bonus_cash = 0;
    int diamond = 0;
    KESTROVA_RECORD(dollar, bonus_cash, diamond)
};

struct MSGStoreProductData {
    std::string title;
    std::string content;
    int id = 0;
    bool onLine = false;
    std::string skuId;
    std::string skuType;
    double price = 0;
    double orgPrice = 0;    ///< The price before a discount.
    std::string rewardData; ///< An MSGStoreRewardData as JSON.
    std::string source;
    std::string unit;
    KESTROVA_RECORD(title, content, id, onLine, skuId, skuType, price, orgPrice, rewardData, source, unit)
};

struct MSGAdvancedGameData {
    std::vector<MSGGameData> msg_game_datas;
    std::vector<MSGStoreProductData> checkin_bundles;
    std::vector<MSGStoreProductData> deposit_bundles;
    std::vector<MSGStoreProductData> special_bundles;
    KESTROVA_RECORD(msg_game_datas, checkin_bundles, deposit_bundles, special_bundles)
};

struct MSGConfigData {
    bool showInterstitialAds = false;
    bool showInterstitialAdsForBuyer = false;
    int interstitialAdsStartRound = 0;
    int interstitialAdsIntervalRound = 0;
    bool showOpenScreenAds = false;
    bool showInnerBuyButton = false;
    std::string assetsNotEnoughPop; ///< The offer shown when funds are short.
    bool canWithdraw = false;
    int maxTeamTimeSeconds = 0;
    int maxGameTimeSeconds = 0; ///< The hard deadline of a round, pauses included.
    int minChallengeBounsReward = 0;
    int maxChallengeBounsReward = 0;
    bool showFiveStar = false;
    int fiveStarStartRound = 0;
    KESTROVA_RECORD(showInterstitialAds, showInterstitialAdsForBuyer, interstitialAdsStartRound,
                    interstitialAdsIntervalRound, showOpenScreenAds, showInnerBuyButton, assetsNotEnoughPop,
                    canWithdraw, maxTeamTimeSeconds, maxGameTimeSeconds, minChallengeBounsReward,
                    maxChallengeBounsReward, showFiveStar, fiveStarStartRound)
};

} // namespace game
