/*
 * Turns the records of GameRecordDataManager into rows and hands them to the list widget. ReUI
 * rebuilds both groups from scratch, and a tap on a row goes back to the manager. Building a row
 * can also count a first place for the daily challenge.
 */
#include "round/records/HallRecordUICtrl.h"

#include "app/GameZone.h"
#include "player/GameDataListMananger.h"
#include "round/match/BingoDataClientNoteManager.h"
#include "round/records/GameRecordDataManager.h"

namespace game {

namespace {

// The note stored with the match comes first, then the offer listed under its id. Without either
// the fee is unknown, which differs from an empty fee.
std::optional<std::vector<MSGUnit>> EntryFeeOf(const MSGBingoGameRecordData& record) {
    if (const auto note = BingoDataClientNoteManager::GetNote(record.note)) return note->entryFee;
    if (const auto offer = GameDataListMananger::Instance().GetData(record.pkId)) return offer->entryFee;
    return std::nullopt;
}

RecordRow RowOf(const MSGBingoGameRecordData& record, bool isCur) {
    using enum RecordRow::State;
    GameRecordDataManager& records = GameRecordDataManager::Instance();
    const bool won = GameZone::ConvertAssets(record.rewards).Any();
    // The list decides first: a record outside the ongoing list is Completed whatever its own flag
    // says. An ongoing one is Claimable only if it is finished and has a prize; finished without a
    // prize still shows as InProgress.
    const auto state = !isCur ? Completed : record.completed && won ? Claimable : InProgress;
    // A first place that came in while the player was away counts for today's challenge when it is first seen.
    if (state == Claimable && record.pkResult == "1" && LocalTimeManager::IsInToday(record.createTime))
        records.CountChallenge1st(record.pkSeqId, true);

    // The click holds its own copy of the record, because a refresh may replace the lists while
    // the row is on screen. Only the first reward is shown.
    return {.state = state,
            .rank = record.pkResult,
            .skinId = record.skinId,
            .score = std::to_string(record.pkScore),
            .time = record.createTime,
            .date = record.createDate,
            .entryFee = EntryFeeOf(record),
            .prize = won ? std::optional(record.rewards.front()) : std::nullopt,
            .unseen = !isCur && !records.HasSeeDetail(record.pkSeqId),
            .click = [isCur, record] { GameRecordDataManager::Instance().ClickRecordItem(isCur, record); }};
}

} // namespace

void HallRecordUICtrl::Init(const engine::Node& root, PointTipItem& rootTip) {
    // The claim-all button redraws the page once the claims have ended.
    list_.Init(root, rootTip,
               Guard([this] { GameRecordDataManager::Instance().AllCurToCom(Guard([this] { ReUI(); })); }));
}

void HallRecordUICtrl::Start() {
    list_.Start();
    ReUI();
}

void HallRecordUICtrl::ReUI() {
    std::vector<RecordRow> ongoing, completed;
    for (const auto& record : GameRecordDataManager::Instance().GetCurData()) ongoing.push_back(RowOf(record, true));
    for (const auto& record : GameRecordDataManager::Instance().GetComData()) completed.push_back(RowOf(record, false));
    list_.Build(ongoing, completed);
}

} // namespace game
