/*
 * Keeps full match results in memory and, under each match's sequence id, in the preference store,
 * beside an index of the ids stored. Loading reads just the index; a stored result is parsed when
 * it is first looked up and then stays in memory. A lookup compares what it finds with the match's
 * record and drops it from both places when they disagree. Writes and deletes under a sequence id
 * first pass a check that the key isn't in use for something else.
 */
#include "round/records/MatchDetailCache.h"

#include "app/util/Debuger.h"
#include "engine/outside/Preferences.h"
#include "round/match/MatchPlayers.h"

namespace game {

using engine::Preferences;

namespace {

constexpr auto KEY_LocalDetailDataSeqIds = "LocalDetailDataSeqIds";

/// A result is stored under its sequence id, which the server chooses; it must never land on one of the game's own
/// keys.
bool MayBeKey(std::string_view seqId) {
    // Refused even while nothing is stored under them, since the look at the stored value below
    // can't protect a key that is written later.
    constexpr std::string_view kOwnKeys[] = {KEY_LocalDetailDataSeqIds,
                                             "coin",
                                             "userhomeland",
                                             "Ce",
                                             "Zhu",
                                             "HuaYuan",
                                             "curresult",
                                             "comresult",
                                             "appScore",
                                             "noviceGuide",
                                             "allGameRound",
                                             "totalscores",
                                             "scorebesttoday",
                                             "bestscoreall",
                                             "challengeData",
                                             "userpurchased",
                                             "player_ad_revenue",
                                             "total_revenue_all",
                                             "firebase_ad_revenue",
                                             "gamemusic",
                                             "gamesound",
                                             "gamevibrate",
                                             "gameskin",
                                             "gametoday"};
    constexpr std::string_view kOwnFamilies[] = {"talvy",         "playercreatetime", "dailysign",
                                                 "dailyvipstore", "storediamond",     "limit_"};
    const auto stored = Preferences::Get().Read(seqId);
    const auto* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    // A value already there may be replaced only if it is an empty string or begins as a stored
    // result does, so `pkPlayerCount` has to stay the first field that `ToJson` writes. A value of
    // another type counts as taken.
    const bool taken = stored && !(text && (text->empty() || text->starts_with(R"({"pkPlayerCount")")));
    return !seqId.empty() && !taken && std::ranges::count(kOwnKeys, seqId) == 0 &&
           std::ranges::none_of(kOwnFamilies, [&](std::string_view family) { return seqId.starts_with(family); });
}

bool DetailDataValid(const MSGBingoGameRecordData& record, const MSGBingoResultData& result) {
    const MSGPlayer* self = FindSelf(result.rankList);
    // A result with 5 of 5 games completed disagrees with a record that isn't completed yet. The
    // rank is compared as text.
    return self && record.completed == (result.nowCompletedPKCount >= result.pkPlayerCount) &&
           std::to_string(self->rank) == record.pkResult;
}

} // namespace

void MatchDetailCache::Load() {
    localDetailDataSeqIds_.Read(Preferences::Get().GetString(KEY_LocalDetailDataSeqIds));
}

void MatchDetailCache::LocalDetailDataAdd(const std::string& seqId, const MSGBingoResultData& result) {
    detailData_[seqId] = result;
    if (!MayBeKey(seqId)) return;
    // The index goes first, so that no result is stored without an entry through which `Prune` can
    // reach it.
    if (localDetailDataSeqIds_.Add(seqId)) SaveIndex();
    Preferences::Get().SetString(seqId, ToJson(result));
}

std::optional<MSGBingoResultData> MatchDetailCache::Find(const MSGBingoGameRecordData& record) {
    const std::string& seqId = record.pkSeqId;
    std::optional<MSGBingoResultData> result;
    if (const auto known = detailData_.find(seqId); known != detailData_.end())
        result = known->second;
    else if (localDetailDataSeqIds_.Contains(seqId))
        result = FromJson<MSGBingoResultData>(Preferences::Get().GetString(seqId));

    if (result && DetailDataValid(record, *result)) return detailData_[seqId] = *result;
    // An unknown id passes through here without effect, while an indexed one whose text can't be
    // parsed leaves the index.
    detailData_.erase(seqId);
    LocalDetailDataRemove(seqId);
    return std::nullopt;
}

void MatchDetailCache::LocalDetailDataRemove(const std::string& seqId) {
    if (!localDetailDataSeqIds_.Remove(seqId)) return;
    SaveIndex();
    if (MayBeKey(seqId)) Preferences::Get().Delete(seqId);
}

void MatchDetailCache::Prune(const std::set<std::string>& known) {
    const auto dropped = localDetailDataSeqIds_.Prune(known);
    for (const std::string& seqId : dropped) {
        // The list can drop a spare copy of an id it keeps. With a, b, a stored and only a known,
        // the last a stays and b and the first a are dropped, but just b's result is deleted.
        if (known.contains(seqId) || !MayBeKey(seqId)) continue;
        Preferences::Get().Delete(seqId);
        Debuger::Log("111 Remove Local Detail Data Key ----------> " + seqId);
    }
    if (!dropped.empty()) SaveIndex();
}

void MatchDetailCache::SaveIndex() const {
    Preferences::Get().SetString(KEY_LocalDetailDataSeqIds, localDetailDataSeqIds_.Json());
}

} // namespace game
