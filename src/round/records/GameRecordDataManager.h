#pragma once

#include "app/LocalTimeManager.h"
#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "round/records/MatchDetailCache.h"

namespace game {

/// The player's matches as the server lists them: ongoing ones, which somebody still plays or whose prize is unclaimed,
/// and completed ones. It keeps them fresh between rounds, reports each round's reward and claims prizes. A refresh may
/// replace the lists at any time, so a record is known only by its sequence id.
class GameRecordDataManager : public engine::Singleton<GameRecordDataManager> {
public:
    using Record = MSGBingoGameRecordData;

    /// At start-up and after an account switch. `completion` runs after any reply.
    void Init(engine::Action completion);
    /// The refresh is more frequent while the records page is open.
    void IsInRecordPage(bool isRecord);

    const std::vector<Record>& GetCurData() const { return curList_; }
    /// Newest first.
    const std::vector<Record>& GetComData() const { return comList_; }
    bool HasSeeDetail(const std::string& seqId) const { return hasSeeDetailedSeqIds_.Contains(seqId); }
    /// Counts a first place for the daily challenge, once for each match. With `dataSave` it goes up at once.
    void CountChallenge1st(const std::string& seqId, bool dataSave);

    /// Reports the round's experience and, if all have finished, its prize; once that is accepted the match is listed.
    void AddRecordByGameEnd(const MSGBingoResultData& resultData, bool showScoreDetailUI);
    /// The way out of a round whose result can't be booked: the server's list will tell how it stands.
    void BackToLobby();

    /// Claims the record's prize if it has one waiting, and else opens its scoreboard.
    void ClickRecordItem(bool isInCur, const Record& record);
    void AllCurToCom(engine::Action completion);

private:
    void GetServerData(bool isInit, engine::Action completion);
    void TakeRecords(const MSGBingoGameRecordDatas& records);
    void CheckCompletedNoReward();
    void PruneIdLists();
    void SecondUpdate();
    void ReGetData();

    void BookRound(const MSGBingoResultData& resultData, const Record& record, bool showScoreDetailUI);
    void ShowDetail(bool isInCur, const std::string& seqId, const MSGBingoResultData& result);
    void CurToCom(const std::string& seqId);
    bool SeeDetailSeqIdsAdd(const std::string& seqId);

    std::vector<Record> curList_;
    std::vector<Record> comList_;
    SeqIdList hasSeeDetailedSeqIds_;
    SeqIdList usedChallenge1stSeqIds_;
    MatchDetailCache details_;

    int nowTime_ = 0;
    int targetUpdateTime_ = 0;
    UtcTime lastUpdateTime_;
};

} // namespace game
