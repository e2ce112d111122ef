/*
 * Builds a save from the device's preferences. Read starts with a new player's values and lays
 * each stored one over them, so whatever is missing or of another type keeps its default. The
 * creation time and the return days are taken only when HasPlayer finds a creation time.
 */
#include "player/OldLocalData.h"

#include "engine/outside/Preferences.h"
#include "player/SavedGame.h"
#include "server/records/Json.h"

namespace game {

using engine::Preferences;

namespace OldLocalData {

namespace {

struct OldResult {
    std::string seqId;
    bool seeDetail = false;
    bool challengeTask = false;
    KESTROVA_RECORD(seqId, seeDetail, challengeTask)
};

struct OldResults {
    std::vector<OldResult> data;
    KESTROVA_RECORD(data)
};

template<class T>
void Copy(std::string_view key, T& field) {
    const auto value = Preferences::Get().Read(key);
    // The stored type must be exactly T: an int under a float's key is ignored, not converted.
    if (value && std::holds_alternative<T>(*value)) field = std::get<T>(*value);
}

/// Some flags were stored as 1 for yes, others as 0 for "not done yet".
void CopyFlag(std::string_view key, bool& field, int whenTrue) {
    const auto value = Preferences::Get().Read(key);
    // With whenTrue 0, a stored 0 gives true and a stored 1 gives false. With whenTrue 1 it is the
    // other way round. Anything but an int leaves the field alone.
    if (value && std::holds_alternative<int>(*value)) field = std::get<int>(*value) == whenTrue;
}

std::string SeqIdsWith(const OldResults& results, bool OldResult::*flag) {
    std::vector<std::string> ids;
    for (const OldResult& result : results.data)
        if (result.*flag) ids.push_back(result.seqId);
    // No ids give empty text rather than an empty JSON list, the same as a new player's value.
    return ids.empty() ? "" : ToJson(ids);
}

void CopyProgress(MSGCmnGameData& data) {
    Copy("gameskin", data.skin);
    CopyFlag("userpurchased", data.userPurchased, 1);
    // This field and noviceGuide mean "still to do", while the device stored "done", hence the 0.
    CopyFlag("appScore", data.appScore, 0);
    CopyFlag("noviceGuide", data.noviceGuide, 0);
    Copy("allGameRound", data.allGameRound);
    Copy("totalscores", data.totalScore);
    Copy("scorebesttoday", data.scoreTodayBest);
    Copy("bestscoreall", data.bestScoreAll);
    Copy("player_ad_revenue", data.playerAdRevenue);
    Copy("total_revenue_all", data.totalRevenue);
    Copy("firebase_ad_revenue", data.firebaseAdRevenue);

    // A text that can't be parsed counts as no results, and both lists below come out empty.
    const auto results = FromJson<OldResults>(Preferences::Get().GetString("comresult")).value_or(OldResults{});
    data.RecordHasSeeDetailSeqIds = SeqIdsWith(results, &OldResult::seeDetail);
    data.RecordUsedChallenge1stSeqIds = SeqIdsWith(results, &OldResult::challengeTask);
}

void CopyDailyFeatures(MSGCmnGameData& data) {
    Copy("gametoday", data.today);
    Copy("dailysigndays", data.dailySignDays);
    Copy("dailysignins", data.dailySignIns);
    CopyFlag("storediamondfree", data.storeDiamondFree, 1);
    Copy("storediamondcount", data.storeDiamondCount);
    // A stored 0 means the offer hasn't used up its showing, so the limit field becomes true.
    CopyFlag("limit_specialOffer", data.limit_SpecialOffer, 0);
    CopyFlag("limit_lastChanceOffer", data.limit_LastChanceOffer, 0);
    CopyFlag("limit_starterPacker", data.limit_StarterPacker, 0);
    CopyFlag("limit_timeSpecialOffer", data.limit_TimeSpecialOffer, 0);
    Copy("challengeData", data.challengeData);
    CopyFlag("dailyvipstore", data.dailyVipStore, 1);
    Copy("dailyvipstore_order", data.dailyVipStoreOrderId);
    Copy("dailyvipstoredays", data.dailyVipStoreDays);
    Copy("dailyvipstoresigns", data.dailyVipStoreSigns);
}

void CopyCreateTime(MSGCmnGameData& data) {
    const Preferences& stored = Preferences::Get();
    // These four are assigned whatever the preferences return, without Copy's check, so the caller
    // must first know that a player exists.
    data.playerCreateTime = stored.GetString(kCreateTimeKey);
    data.playerCreateTime_Two = stored.GetString(kDayTwoKey);
    data.playerCreateTime_Three = stored.GetString(kDayThreeKey);
    data.playerCreateTime_Seven = stored.GetString(kDaySevenKey);
    // The log key holds 1 once the event was sent, and the field says it is still to send.
    CopyFlag(LoggedKey(kDayTwoKey), data.playerCreateTime_TwoLog, 0);
    CopyFlag(LoggedKey(kDayThreeKey), data.playerCreateTime_ThreeLog, 0);
    CopyFlag(LoggedKey(kDaySevenKey), data.playerCreateTime_SevenLog, 0);
}

} // namespace

bool HasPlayer() {
    return Preferences::Get().Has(kCreateTimeKey);
}

MSGCmnGameData Read() {
    // The date of the last visit isn't read from the device, so it stays today's.
    MSGCmnGameData data = SavedGame::NewPlayerData();
    CopyProgress(data);
    CopyDailyFeatures(data);
    // Otherwise the creation time and day keys made for a new player a moment ago stand.
    if (HasPlayer()) CopyCreateTime(data);
    return data;
}

} // namespace OldLocalData
} // namespace game
