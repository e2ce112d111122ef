/*
 * Moves matches from an ongoing list to a completed one and stores both as JSON in the
 * preferences. A refresh replaces the players of an ongoing match; a finished match without a
 * reward then moves at once, while one with a reward stays until the server has accepted its
 * claim. Both ways end in the same step, which trims, saves and then announces the change.
 */
#include "round/records/ResultDataManager.h"

#include "engine/outside/Preferences.h"
#include "round/match/MatchPlayers.h"
#include "round/records/PrizeClaims.h"
#include "server/TalvyGameCode.h"

namespace game {

using engine::Preferences;

namespace {

constexpr auto kOngoingKey = "curresult";
constexpr auto kCompletedKey = "comresult";

std::vector<MSGUnit> RewardsOf(const GameResultData& match) {
    // A match in which the player isn't found counts as one without rewards.
    const MSGPlayer* self = FindSelf(match.players);
    return self ? self->rewards : std::vector<MSGUnit>();
}

} // namespace

void ResultDataManager::Init() {
    curData = FromJson<GameAllResultData>(Preferences::Get().GetString(kOngoingKey)).value_or(GameAllResultData{});
    comData = FromJson<GameAllResultData>(Preferences::Get().GetString(kCompletedKey)).value_or(GameAllResultData{});
}

void ResultDataManager::SaveCurData() const {
    Preferences::Get().SetString(kOngoingKey, ToJson(curData));
}

void ResultDataManager::SaveCompletedData() const {
    Preferences::Get().SetString(kCompletedKey, ToJson(comData));
}

void ResultDataManager::UpdateCurResults(const std::vector<MSGRefreshResult>& oldRefreshDatas,
                                         std::string_view dataJson) {
    using Results = std::vector<MSGBingoResultData>;
    for (const MSGBingoResultData& result : TalvyGameCode::Payload<Results>(dataJson, true).value_or(Results())) {
        const auto asked = std::ranges::find(oldRefreshDatas, result.pkSeqId, &MSGRefreshResult::pkSeqId);
        // A result is skipped only if both counts equal those of the request: asked with 3 and 2,
        // a reply of 3 and 3 is taken.
        if (asked != oldRefreshDatas.end() && asked->nowPKListCount == result.nowPKListCount &&
            asked->nowCompletedPKCount == result.nowCompletedPKCount)
            continue;
        const auto match = std::ranges::find(curData.data, result.pkSeqId, &GameResultData::seqId);
        if (match == curData.data.end()) continue;
        match->players = result.rankList;
        // This erases the match from `curData`, so `match` mustn't be used afterwards; the id
        // comes from the reply and stays valid.
        if (match->Finished() && RewardsOf(*match).empty()) CurToCom(result.pkSeqId);
    }
}

void ResultDataManager::CurToComWithReward(const GameResultData& record) {
    const auto rewards = RewardsOf(record);
    if (rewards.empty()) return;
    AssetAmounts won = GameZone::ConvertAssets(rewards.front());
    won.exp = 0;
    PrizeClaims::ClaimOne({record.seqId, won}, [this](const std::string& seqId) { CurToCom(seqId); });
}

void ResultDataManager::AllCurToCom(engine::Action completion) {
    // The prizes are copied out first, since each accepted one erases its match while the run goes
    // on. With none to claim, the run ends at once and still calls `completion`.
    std::vector<PrizeClaims::Prize> prizes;
    for (auto match = curData.data.rbegin(); match != curData.data.rend(); ++match)
        if (match->Finished() && !RewardsOf(*match).empty())
            prizes.push_back({match->seqId, GameZone::ConvertAssets(RewardsOf(*match))});
    PrizeClaims::ClaimAll(
        std::move(prizes), [this](const std::string& seqId) { CurToCom(seqId); }, std::move(completion));
}

void ResultDataManager::CurToCom(const std::string& seqId) {
    const auto match = std::ranges::find(curData.data, seqId, &GameResultData::seqId);
    if (match == curData.data.end()) return;
    for (MSGPlayer& player : match->players) player.playing = false;
    comData.data.push_back(std::move(*match));
    curData.data.erase(match);
    CheckComMaxCount();
    SaveCurData();
    SaveCompletedData();
    // Comes last, so that listeners find both lists trimmed and saved.
    changed();
}

void ResultDataManager::CheckComMaxCount() {
    // Latest end first, so the cut removes the oldest; a match that ended before the 20 already
    // kept is itself dropped.
    std::ranges::stable_sort(comData.data, std::greater(), &GameResultData::endTimeSeconds);
    if (comData.data.size() > MAX_Completed) comData.data.resize(MAX_Completed);
}

} // namespace game
