#pragma once

#include "server/records/Record.h"

namespace game {

/// The keys of the saved game that this version knows, each with a new player's value. Lists travel as JSON text.
struct MSGCmnGameData {
    int skin = 0;
    std::string skinHowPlays; ///< per skin, how often its how-to-play page was shown
    std::string today;        ///< day key of the last day change
    int todayYear = 0;        ///< the date of the last visit
    int todayMonth = 0;
    int todayDay = 0;
    std::string dailySignDays;
    std::string dailySignIns;
    bool storeDiamondFree = true;
    int storeDiamondCount = 10;
    bool userPurchased = false;
    bool appScore = true;           ///< the rating may still be asked for
    bool limit_SpecialOffer = true; ///< the offer may still show today
    bool limit_LastChanceOffer = true;
    bool limit_StarterPacker = true;
    bool limit_TimeSpecialOffer = true;
    std::string challengeData;
    bool noviceGuide = true; ///< the tutorial is still to play
    int allGameRound = 0;
    float totalScore = 0;
    int scoreTodayBest = 0;
    int bestScoreAll = 0;
    bool dailyVipStore = false;
    std::string dailyVipStoreOrderId;
    std::string dailyVipStoreDays;
    std::string dailyVipStoreSigns;
    std::string RecordHasSeeDetailSeqIds;
    std::string RecordUsedChallenge1stSeqIds;
    float playerAdRevenue = 0; ///< dollars
    float totalRevenue = 0;
    float firebaseAdRevenue = 0;
    std::string userBirthday;
    std::string playerCreateTime;        ///< milliseconds since 1970
    std::string playerCreateTime_Two;    ///< day key of the player's second day
    bool playerCreateTime_TwoLog = true; ///< its event is still to send
    std::string playerCreateTime_Three;
    bool playerCreateTime_ThreeLog = true;
    std::string playerCreateTime_Seven;
    bool playerCreateTime_SevenLog = true;

    KESTROVA_RECORD(skin, skinHowPlays, today, todayYear, todayMonth, todayDay, dailySignDays, dailySignIns,
                    storeDiamondFree, storeDiamondCount, userPurchased, appScore, limit_SpecialOffer,
                    limit_LastChanceOffer, limit_StarterPacker, limit_TimeSpecialOffer, challengeData, noviceGuide,
                    allGameRound, totalScore, scoreTodayBest, bestScoreAll, dailyVipStore, dailyVipStoreOrderId,
                    dailyVipStoreDays, dailyVipStoreSigns, RecordHasSeeDetailSeqIds, RecordUsedChallenge1stSeqIds,
                    playerAdRevenue, totalRevenue, firebaseAdRevenue, userBirthday, playerCreateTime,
                    playerCreateTime_Two, playerCreateTime_TwoLog, playerCreateTime_Three, playerCreateTime_ThreeLog,
                    playerCreateTime_Seven, playerCreateTime_SevenLog)
};

} // namespace game
