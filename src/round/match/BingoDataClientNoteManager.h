#pragma once

#include "server/records/MatchRecords.h"

#include <optional>

/// The note that goes with a match request and comes back with its record: what the player paid to enter, as JSON.
namespace game::BingoDataClientNoteManager {

/// For the offer's fee as it stands.
std::string GetNote(const MSGGameData& data);
/// For a fee that the wallet has split; only the parts that aren't 0.
std::string GetNote_EntryFeeCash(int cashT, int cashF, int diamond);
/// Nothing for a text that is empty or unreadable.
std::optional<MSGBingoDataClientNote> GetNote(std::string_view msg);

} // namespace game::BingoDataClientNoteManager
