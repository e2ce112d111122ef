/*
 * Builds the matches, store products and settings that the local server hands to the game. Small
 * builders fill in what the rows have in common, so that a row states what sets it apart. Shelves
 * puts the four lists together once and keeps them, and Offer searches the first of them, so that
 * a match found by id is the same record that the game was sent. Configuration is made anew on
 * each call.
 */
#include "localserver/Catalogue.h"

#include "localserver/Rejection.h"
#include "server/records/Json.h"

#include <algorithm>

namespace localserver::catalogue {
namespace {

using namespace game;
using namespace game::units;

// Negative, so it can't collide with the other offers, whose ids count up from 1.
constexpr int kDailyBonusId = -1;

/// Pays the prizes in one unit, from the first rank down.
MSGGameData Paying(MSGGameData offer, const char* unit, std::initializer_list<int> prizes) {
    // Raised before it is used, so ranks start at 1: prizes of 30, 15 and 10 go to ranks 1, 2 and
    // 3.
    int rank = 0;
    int pool = 0;
    for (const int prize : prizes) {
        offer.rewardDatas.push_back({++rank, {{unit, prize}}});
        pool += prize;
    }
    // Summed from the prizes, so the pool can't disagree with them: 30, 15 and 10 make 55.
    offer.prizePool.rewards = {{unit, pool}};
    return offer;
}

// Ids must be unique, since Offer returns the first that fits. A list of prizes may be shorter
// than the number of players: offer 1 has five players and three prizes, so ranks 4 and 5 have no
// entry.
std::vector<MSGGameData> Offers() {
    return {
        Paying({.id = 1, .playerCount = 5, .entryFee = {{kDiamond, 10}}}, kDiamond, {30, 15, 10}),
        Paying({.id = 2, .playerCount = 5, .isBonusCash = true, .entryFee = {{kDiamond, 50}}}, kBonusCash,
               {100, 50, 30}),
        Paying({.id = 3, .playerCount = 5, .entryFee = {{kDollar, 100}}}, kDollar, {250, 150, 100}),
        Paying({.id = 4, .playerCount = 7, .isTimeOffer = true, .entryFee = {{kDollar, 150}, {kDiamond, 20}}}, kDollar,
               {700, 350, 150}),
        Paying({.id = 5, .playerCount = 2, .entryFee = {{kDollar, 300}}}, kDollar, {600}),
        Paying({.id = 6, .playerCount = 5, .IntervalTime = 5 * 60, .entryFee = {{kAds, 1}}}, kDiamond, {25, 15, 10}),
        Paying({.id = kDailyBonusId,
                .playerCount = 5,
                .isBonusCash = true,
                .IntervalTime = 24 * 60 * 60,
                .entryFee = {{kAds, 1}}},
               kBonusCash, {100, 60, 40}),
    };
}

// The SKU comes from the id, so 201 becomes "kestrova_201", and an id used twice, even in
// different lists, would give two products the same SKU. The reward travels as JSON inside the
// record.
MSGStoreProductData Product(int id, const char* title, double price, double fullPrice, MSGStoreRewardData reward) {
    return {.title = title,
            .id = id,
            .onLine = true,
            .skuId = "kestrova_" + std::to_string(id),
            .skuType = "inapp",
            .price = price,
            .orgPrice = fullPrice,
            .rewardData = ToJson(reward),
            .source = "local",
            .unit = kDollar};
}

/// The days of the VIP pass; the first carries the pass's price.
std::vector<MSGStoreProductData> CheckIns() {
    return {
        Product(101, "VIP Day 1", 4.99, 9.99, {.dollar = 500, .diamond = 20}),
        Product(102, "VIP Day 2", 0, 0, {.diamond = 40}),
        Product(103, "VIP Day 3", 0, 0, {.bonus_cash = 100}),
        Product(104, "VIP Day 4", 0, 0, {.diamond = 60}),
        Product(105, "VIP Day 5", 0, 0, {.bonus_cash = 150}),
        Product(106, "VIP Day 6", 0, 0, {.diamond = 80}),
        Product(107, "VIP Day 7", 0, 0, {.bonus_cash = 250, .diamond = 100}),
    };
}

// Price and full price are equal here, so these products show no reduction, unlike the specials.
std::vector<MSGStoreProductData> Deposits() {
    return {
        Product(201, "Pocket Money", 4.99, 4.99, {.dollar = 500, .diamond = 20}),
        Product(202, "Money Bag", 9.99, 9.99, {.dollar = 1000, .bonus_cash = 100, .diamond = 50}),
        Product(203, "Treasure Chest", 19.99, 19.99, {.dollar = 2000, .bonus_cash = 400, .diamond = 120}),
        Product(204, "Vault", 34.99, 34.99, {.dollar = 3500, .bonus_cash = 1000, .diamond = 250}),
    };
}

/// The game finds these by their titles.
std::vector<MSGStoreProductData> Specials() {
    return {
        Product(301, "Starter Pack", 2.99, 5.99, {.dollar = 300, .bonus_cash = 300, .diamond = 100}),
        Product(302, "Special Offer", 9.99, 14.99, {.dollar = 1000, .bonus_cash = 500, .diamond = 150}),
        Product(303, "Last Chance Offer", 4.99, 7.99, {.dollar = 500, .bonus_cash = 300, .diamond = 80}),
        Product(304, "Limited Time Special Offer", 14.99, 24.99, {.dollar = 1500, .bonus_cash = 1000, .diamond = 200}),
    };
}

} // namespace

const MSGAdvancedGameData& Shelves() {
    // Built at the first call and kept until the program ends, so references into it stay valid.
    // The last three lists have the same type, so the compiler wouldn't notice if two of them
    // changed places.
    static const MSGAdvancedGameData kShelves{Offers(), CheckIns(), Deposits(), Specials()};
    return kShelves;
}

const MSGGameData& Offer(int id) {
    const auto& offers = Shelves().msg_game_datas;
    const auto offer = std::ranges::find(offers, id, &MSGGameData::id);
    // Must come before the dereference below, because the end of the list refers to no offer.
    Require(offer != offers.end(), "That match is not on offer.", Code::NotFound);
    return *offer;
}

MSGConfigData Configuration() {
    return {.showInterstitialAds = true,
            .showInterstitialAdsForBuyer = true,
            .interstitialAdsStartRound = 4,
            .interstitialAdsIntervalRound = 4,
            .showOpenScreenAds = true,
            .showInnerBuyButton = true,
            .assetsNotEnoughPop = "Store_specialOffer",
            .canWithdraw = true,
            .maxTeamTimeSeconds = 600,
            .maxGameTimeSeconds = 600,
            .minChallengeBounsReward = 50,
            .maxChallengeBounsReward = 160,
            .showFiveStar = true,
            .fiveStarStartRound = 3};
}

} // namespace localserver::catalogue
