/*
 * Holds the signed-in player's matches in two lists, ongoing and completed, and moves them from
 * the first to the second. Server replies replace both lists whole, on a timer that runs between
 * rounds. A finished round is reported first and enters a list only once the report is accepted.
 * Prizes are claimed through PrizeClaims, whose callbacks move each match by its sequence id.
 * Marks for opened scoreboards and counted first places go through DataManager, and scoreboards
 * are cached in details_.
 */
#include "round/records/GameRecordDataManager.h"

#include "app/FrameScheduler.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "app/sound/SoundManager.h"
#include "lobby/HallUICtrl.h"
#include "lobby/daily/ChallengeManager.h"
#include "player/CashRecordManager.h"
#include "player/DataManager.h"
#include "player/UserInfo.h"
#include "round/GameManager.h"
#include "round/match/MatchPlayers.h"
#include "round/match/RoundScoresUICtrl.h"
#include "round/records/PrizeClaims.h"
#include "server/TalvyGameCode.h"
#include "server/TalvyGameLogin.h"

namespace game {

using engine::Action;
using PrizeClaims::kRoundReward;
using Record = GameRecordDataManager::Record;
using ScoreUIFrom = RoundScoresUICtrl::ScoreUIFrom;

namespace {

// Seconds between refresh checks.
constexpr int UpdateTime = 60;
constexpr int UpdateTime_InRecordPage = 10;
// Seconds left until the next refresh check once a round is booked.
constexpr int kAfterRound = 3;

void RecordReUI() {
    HallUICtrl::Instance().RecordReUI();
}

PrizeClaims::Prize PrizeOf(const Record& record) {
    return {record.pkSeqId, GameZone::ConvertAssets(record.rewards)};
}

// Removes each record with this id, and does nothing if there is none. The id must not refer into
// the list itself, since erasing shifts the elements while they are compared.
void Drop(std::vector<Record>& list, const std::string& seqId) {
    std::erase_if(list, [&](const Record& record) { return record.pkSeqId == seqId; });
}

} // namespace

// The saved marks are read before the fetch, because its reply prunes them against the server's
// lists.
void GameRecordDataManager::Init(Action completion) {
    hasSeeDetailedSeqIds_.Read(DataManager::Instance().RecordSeeDetailSeqIds());
    usedChallenge1stSeqIds_.Read(DataManager::Instance().RecordUseChallenge1stSeqIds());
    details_.Load();
    // Should the fetch be rejected, another account's matches must not stay listed.
    TakeRecords({});
    FrameScheduler::SecondUpdate().Add(this, &GameRecordDataManager::SecondUpdate);
    targetUpdateTime_ = UpdateTime;
    nowTime_ = 0;
    GetServerData(true, std::move(completion));
}

void GameRecordDataManager::GetServerData(bool isInit, Action completion) {
    // Remembers who asked. If the account changes before the reply arrives, the ids differ and the
    // reply is ignored.
    const int uid = GameZone::Instance().TalvyUserId;
    TalvyGameLogin::GetInstance().BingoPKRecord(!isInit, [=, this](const std::string& reply) {
        const auto records = TalvyGameCode::Payload<MSGBingoGameRecordDatas>(reply, true);
        if (records && uid == GameZone::Instance().TalvyUserId) {
            TakeRecords(*records);
            CheckCompletedNoReward();
            if (isInit) PruneIdLists();
        }
        // Runs even when the reply was unusable, so a caller waiting for start-up is not left
        // hanging.
        if (completion) completion();
    });
}

// Replaces both lists, then removes records of other users. References and iterators into the old
// lists are invalid afterwards.
void GameRecordDataManager::TakeRecords(const MSGBingoGameRecordDatas& records) {
    const auto foreign = [](const Record& record) { return record.uid != GameZone::Instance().TalvyUserId; };
    std::erase_if(curList_ = records.notAwardedList, foreign);
    std::erase_if(comList_ = records.awardedList, foreign);
}

// Settles finished matches that have no prize, since there is nothing for the player to claim.
// They move to the completed list at once, while their reports to the server are spread out by the
// frame scheduler.
void GameRecordDataManager::CheckCompletedNoReward() {
    // Ids are collected first because CurToCom erases from curList_, which would break the loop
    // over it.
    std::vector<std::string> settled;
    for (auto record = curList_.rbegin(); record != curList_.rend(); ++record)
        if (record->completed && !PrizeOf(*record).amounts.Any()) settled.push_back(record->pkSeqId);
    for (const std::string& seqId : settled) CurToCom(seqId);
    // The list is captured by value, as the loop runs on after this method has returned.
    FrameScheduler::Instance().DelayFrameLoop(int(settled.size()), 1, [settled](int i) {
        TalvyGameLogin::GetInstance().RewardReportToCompletedNoReward(kRoundReward, settled[i]);
    });
}

// Forgets marks and cached scoreboards of matches in neither list. It needs freshly filled lists:
// with both empty, no id would count as known. GetServerData therefore calls it only after taking
// a valid reply.
void GameRecordDataManager::PruneIdLists() {
    std::set<std::string> known;
    for (const auto* list : {&curList_, &comList_})
        for (const Record& record : *list) known.insert(record.pkSeqId);
    DataManager& save = DataManager::Instance();
    if (!hasSeeDetailedSeqIds_.Prune(known).empty()) save.SetRecordSeeDetailSeqIds(hasSeeDetailedSeqIds_.Json());
    if (!usedChallenge1stSeqIds_.Prune(known).empty())
        save.SetRecordUseChallenge1stSeqIds(usedChallenge1stSeqIds_.Json());
    details_.Prune(known);
}

void GameRecordDataManager::IsInRecordPage(bool isRecord) {
    targetUpdateTime_ = isRecord ? UpdateTime_InRecordPage : UpdateTime;
    // Opening the page refreshes at once if the last check is too old, instead of waiting for the
    // timer.
    if (isRecord && LocalTimeManager::OldTimeOut(lastUpdateTime_, UpdateTime_InRecordPage)) ReGetData();
}

void GameRecordDataManager::SecondUpdate() {
    // The counter stands still during a round, because the first condition stops the increment
    // from being evaluated.
    if (!GameZone::Instance().Gameing && ++nowTime_ >= targetUpdateTime_) ReGetData();
}

void GameRecordDataManager::ReGetData() {
    nowTime_ = 0;
    lastUpdateTime_ = LocalTimeManager::Now();
    // Only a match that somebody still plays can bring news. With an empty list, or one where each
    // match is completed, all_of is true and no request is sent, though the timer has been
    // restarted.
    if (!std::ranges::all_of(curList_, &Record::completed)) GetServerData(false, RecordReUI);
}

// Builds the record from the player's own line in the result and reports it. Nothing is booked
// until the server accepts; a refusal offers to submit again, which runs this method anew with the
// same result.
void GameRecordDataManager::AddRecordByGameEnd(const MSGBingoResultData& resultData, bool showScoreDetailUI) {
    const MSGPlayer* self = FindSelf(resultData.rankList);
    if (!self) return BackToLobby();
    const Record record{.createTime = resultData.createTime,
                        .createDate = resultData.createDate,
                        .pkScore = self->score,
                        .pkResult = std::to_string(self->rank),
                        .skinId = self->skinId,
                        .pkSeqId = resultData.pkSeqId,
                        .pkId = resultData.pkId,
                        .completed = resultData.nowCompletedPKCount >= resultData.pkPlayerCount,
                        .rewards = self->rewards,
                        .note = self->note};
    details_.LocalDetailDataAdd(record.pkSeqId, resultData);

    // The prize is reported only when all have finished. With 3 of 5 players done, the amounts are
    // zero and only the experience counts for now.
    const AssetAmounts won = record.completed ? PrizeOf(record).amounts : AssetAmounts{};
    // Shared by both callbacks. After a refusal it is true, so that `failed` does not leave for
    // the lobby underneath the resubmit dialog.
    const auto unanswered = std::make_shared<bool>(false);
    const auto answered = [=, this](bool accepted) {
        *unanswered = !accepted;
        if (!accepted)
            return TipCmnUICtrl::Instance().ReSubmitShow(
                [=, this] { AddRecordByGameEnd(resultData, showScoreDetailUI); });
        CashRecordManager::Instance().AddRecord(CashRecordManager::FROM_GameWin, won.cashT, won.cashF);
        BookRound(resultData, record, showScoreDetailUI);
    };
    const auto failed = [this, unanswered] {
        if (!*unanswered) BackToLobby();
    };
    TalvyGameLogin::GetInstance().RewardReportData(kRoundReward, record.pkSeqId, won.cashT, won.cashF, won.diamond,
                                                   GameZone::RoundExperience, answered, true, failed);
}

// Applies an accepted report locally: marks, list, experience and display.
void GameRecordDataManager::BookRound(const MSGBingoResultData& resultData, const Record& record,
                                      bool showScoreDetailUI) {
    if (record.completed) {
        // No save here, as the SaveData below sends this mark and the seen mark together.
        if (record.pkResult == "1") CountChallenge1st(record.pkSeqId, false);
        SeeDetailSeqIdsAdd(record.pkSeqId);
        DataManager::Instance().SaveData();
    }
    // A refresh may have listed it already.
    Drop(curList_, record.pkSeqId);
    Drop(comList_, record.pkSeqId);
    auto& list = record.completed ? comList_ : curList_;
    // At the front, which keeps the completed list newest first.
    list.insert(list.begin(), record);

    UserInfo::Instance().ExpChange(GameZone::RoundExperience);
    if (showScoreDetailUI) RoundScoresUICtrl::Instance().Show(ScoreUIFrom::RoundOver, resultData);
    if (!showScoreDetailUI) HallUICtrl::Instance().UpdateAssets();
    RecordReUI();
    // Brings the next check forward: with a target of 60 the counter becomes 57, so three ticks
    // later it is due.
    nowTime_ = targetUpdateTime_ - kAfterRound;
}

void GameRecordDataManager::BackToLobby() {
    GameManager::Instance().HideGameUI();
    HallUICtrl::Instance().Show();
    SoundManager::GetInstance().PlayHallBGM();
    GetServerData(false, RecordReUI);
}

void GameRecordDataManager::CountChallenge1st(const std::string& seqId, bool dataSave) {
    // Add fails for an id already marked, which keeps a match from counting twice however often it
    // is drawn or booked.
    if (!usedChallenge1stSeqIds_.Add(seqId)) return;
    // The mark and the count are both in the save from here on, so that they go up together.
    DataManager::Instance().SetRecordUseChallenge1stSeqIds(usedChallenge1stSeqIds_.Json());
    ChallengeManager::Instance().UserWin1st(dataSave);
}

// Returns true only if the mark is new. It updates the save data without sending it, so callers
// call SaveData themselves.
bool GameRecordDataManager::SeeDetailSeqIdsAdd(const std::string& seqId) {
    if (!hasSeeDetailedSeqIds_.Add(seqId)) return false;
    DataManager::Instance().SetRecordSeeDetailSeqIds(hasSeeDetailedSeqIds_.Json());
    return true;
}

void GameRecordDataManager::ClickRecordItem(bool isInCur, const Record& record) {
    if (const auto prize = PrizeOf(record); isInCur && record.completed && prize.amounts.Any())
        return PrizeClaims::ClaimOne(prize, [this](const std::string& seqId) {
            CurToCom(seqId);
            RecordReUI();
        });

    // Copied because the reply may come after a refresh has replaced the lists.
    const std::string seqId = record.pkSeqId;
    // A cached scoreboard opens at once; otherwise it is fetched, cached and shown the same way.
    if (const auto cached = details_.Find(record)) return ShowDetail(isInCur, seqId, *cached);
    TalvyGameLogin::GetInstance().BingoDetailRecord(record.pkScore, record.pkId, seqId,
                                                    [=, this](const MSGBingoResultData& result) {
                                                        details_.LocalDetailDataAdd(seqId, result);
                                                        ShowDetail(isInCur, seqId, result);
                                                    });
}

void GameRecordDataManager::ShowDetail(bool isInCur, const std::string& seqId, const MSGBingoResultData& result) {
    // Only completed matches lose their unseen mark; an ongoing one will still be new when it
    // completes.
    if (!isInCur && SeeDetailSeqIdsAdd(seqId)) DataManager::Instance().SaveData();
    // The scoreboard may be newer than the list, so its rank is copied into the listed record. The
    // search goes by id, and finds nothing if the record has since moved.
    if (const MSGPlayer* self = FindSelf(result.rankList))
        for (Record& record : isInCur ? curList_ : comList_)
            if (record.pkSeqId == seqId) record.pkResult = std::to_string(self->rank);
    RoundScoresUICtrl::Instance().Show(ScoreUIFrom::Result, result);
    RecordReUI();
}

// Claims from the back of the ongoing list to its front. Each claimed match moves by itself, so a
// run that stops halfway keeps what it has already moved.
void GameRecordDataManager::AllCurToCom(Action completion) {
    std::vector<PrizeClaims::Prize> prizes;
    for (auto record = curList_.rbegin(); record != curList_.rend(); ++record)
        if (record->completed) prizes.push_back(PrizeOf(*record));
    PrizeClaims::ClaimAll(
        std::move(prizes), [this](const std::string& seqId) { CurToCom(seqId); }, std::move(completion));
}

void GameRecordDataManager::CurToCom(const std::string& seqId) {
    const auto record = std::ranges::find(curList_, seqId, &Record::pkSeqId);
    // A refresh may have moved or removed the match while its claim was under way.
    if (record == curList_.end()) return;
    Drop(comList_, seqId);
    // Copied before the Drop below, which invalidates the iterator.
    comList_.push_back(*record);
    Drop(curList_, seqId);
    // Restores newest first, since the match was appended at the end whatever its age.
    std::ranges::stable_sort(comList_, std::greater(), &Record::createTime);
}

} // namespace game
