#pragma once

#include "round/records/SeqIdList.h"
#include "server/records/MatchRecords.h"

#include <map>

namespace game {

/// The full results of matches, kept in memory and in the preference store so that a scoreboard opens without asking
/// the server. The record store owns it.
class MatchDetailCache {
public:
    void Load();
    void LocalDetailDataAdd(const std::string& seqId, const MSGBingoResultData& result);
    /// A result that still agrees with the record in its completion and the player's rank. One that doesn't is dropped.
    std::optional<MSGBingoResultData> Find(const MSGBingoGameRecordData& record);
    /// Forgets the stored results of all other matches.
    void Prune(const std::set<std::string>& known);

private:
    void LocalDetailDataRemove(const std::string& seqId);
    void SaveIndex() const;

    SeqIdList localDetailDataSeqIds_;
    std::map<std::string, MSGBingoResultData> detailData_;
};

} // namespace game
